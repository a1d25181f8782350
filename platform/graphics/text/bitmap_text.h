// Font 0: 8x8 glyphs of the PC character set and 16x16 GB2312 glyphs, scaled by whole
// pixels. A glyph is drawn whole when all its lit dots lie inside the clip rectangle and left
// out otherwise: never part of a glyph, and never a glyph lost for its blank dots.
#pragma once

#include <cstdint>

#include "platform/graphics/raster/clip.h"
#include "platform/graphics/text/text_style.h"

namespace brix::gfx {

// Draws s justified at screen point (x, y) in the direction of r.
void draw_bitmap_text(const ResolvedText& r, int x, int y, const uint8_t* s, uint8_t color,
                      const Canvas& canvas);

}  // namespace brix::gfx
