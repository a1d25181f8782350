// Stroked glyphs rasterised once per scale and direction and kept with their loaded font, so
// drawing a glyph again costs only writing its dots.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/graphics/text/stroked_font.h"
#include "platform/graphics/text/text_style.h"

namespace brix::gfx {

// The dots of glyph `index` of `font` at this scale and direction, as the line kernel would
// draw its strokes, kept in the font's `sets`; nullptr when the scale is too large to keep
// (draw the strokes instead).
const RasterGlyph* raster_glyph(const StrokedFont& font, std::vector<RasterGlyphSet>& sets,
                                size_t index, Ratio sx, Ratio sy, int direction);

}  // namespace brix::gfx
