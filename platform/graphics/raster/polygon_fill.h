// Scanline fill of a polygon by the even-odd rule.
#pragma once

#include <span>

#include "platform/graphics/raster/brush.h"
#include "platform/graphics/raster/clip.h"

namespace brix::gfx {

// Fills the rows of the closed polygon inside clip: a pixel is filled when its centre lies
// on the inner side of an odd number of edges, sampling each edge over [top, bottom).
// Costs time per clipped row and edge, plus the pixels filled.
void fill_polygon_even_odd(std::span<const ScreenPoint> points, const Brush& brush,
                           const Canvas& canvas);

}  // namespace brix::gfx
