// Fonts 1-10: glyph strokes scaled from font units and drawn as one-pixel lines by the line
// kernel (kept as row masks per scale and direction), clipped pixel by pixel. GB2312 pairs draw
// font 0's 16x16 glyph scaled to the text height (top of the capitals to the bottom of the
// descenders).
#pragma once

#include <cstdint>

#include "platform/graphics/raster/clip.h"
#include "platform/graphics/text/text_style.h"

namespace brix::gfx {

// Draws s justified at screen point (x, y); r.font must be set.
void draw_stroked_text(const ResolvedText& r, int x, int y, const uint8_t* s, uint8_t color,
                       const Canvas& canvas);

}  // namespace brix::gfx
