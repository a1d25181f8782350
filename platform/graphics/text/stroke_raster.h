// Stroked glyphs drawn once per scale and direction into row masks and kept with their loaded
// font, so drawing a glyph again costs only writing its mask, as font 0's glyphs are written.
// The strokes are drawn by the line kernel, so a kept glyph has the pixels `line` would draw.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/graphics/raster/clip.h"
#include "platform/graphics/text/stroked_font.h"
#include "platform/graphics/text/text_style.h"

namespace brix::gfx {

// Screen offset of a glyph's vertex from the pen point on the baseline, at this scale and
// direction (vertical text turned 90 degrees counter-clockwise).
ScreenPoint stroke_vertex(const StrokeOp& op, Ratio sx, Ratio sy, bool vertical);

// The kept masks of `font` at this scale and direction, found in or added to `sets`; nullptr
// when the scale is too large to keep (draw the strokes instead).
RasterGlyphSet* glyph_set(const StrokedFont& font, std::vector<RasterGlyphSet>& sets, Ratio sx,
                          Ratio sy, int direction);

// The mask of glyph `index` (< the font's glyph count) in the set, drawn on first use, its
// offsets for a surface `stride` pixels wide.
const RasterGlyph& glyph_mask(const StrokedFont& font, RasterGlyphSet& set, size_t index,
                              int stride);

// Writes the mask with the pen point at (ox, oy), in colour, within the canvas's clip; its
// offsets must be for the canvas's surface.
void blit_raster_glyph(const RasterGlyph& g, int64_t ox, int64_t oy, uint8_t color,
                       const Canvas& canvas);

}  // namespace brix::gfx
