// Font 0: 8x8 glyphs of the PC character set and 16x16 GB2312 glyphs, scaled by whole
// pixels. A glyph that does not fit the clip rectangle entirely is left out.
#pragma once

#include <cstdint>

#include "platform/graphics/raster/clip.h"
#include "platform/graphics/text/text_style.h"

namespace brix::gfx {

// Draws s justified at screen point (x, y) in the direction of r.
void draw_bitmap_text(const ResolvedText& r, int x, int y, const uint8_t* s, uint8_t color,
                      const ClipRect& clip);

}  // namespace brix::gfx
