// Border fill: the 4-connected region of pixels other than a border colour, found and filled
// span by span.
#pragma once

#include <cstdint>

#include "platform/graphics/raster/brush.h"
#include "platform/graphics/raster/clip.h"

namespace brix::gfx {

// Fills, with the brush, every pixel of the canvas's clip that a path of horizontal and vertical
// steps through pixels other than `border` joins to the screen point (x, y). The region is that of
// the pixels before the fill, whatever colours the brush lays down. Callers must have checked
// that (x, y) lies in the clip and is not the border colour. Costs about a memchr and a span fill
// per filled row span; false (and nothing drawn) when the memory for its bookkeeping is not
// there.
bool flood_fill(int x, int y, uint8_t border, const Brush& brush, const Canvas& canvas);

}  // namespace brix::gfx
