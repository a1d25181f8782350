// A stroked font in memory: per glyph an advance width and a list of pen moves and lines,
// coordinates relative to the glyph origin with y upward, as the font file holds them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brix::gfx {

struct StrokeOp {
  int8_t x = 0, y = 0;
  bool draw = false;  // false: move the pen to (x, y); true: draw a line to it
};

// Eight pixels of a kept glyph's row, (dx, dy) from the mask's top left: one byte per pixel,
// 0xFF where lit, byte i for pixel dx + i. `offset` is dy * stride + dx for the stride the
// glyph was last written with, so writing costs no multiplication.
struct MaskWord {
  int16_t dx = 0, dy = 0;
  int32_t offset = 0;
  uint64_t bytes = 0;
};

// A glyph's strokes drawn at one scale and direction, by the line rule of `line`: a mask of
// width x height pixels whose top left lies (x0, y0) from the pen point on the baseline, kept
// as its words that have a lit pixel, so writing it costs a store per eight pixels of ink.
struct RasterGlyph {
  bool ready = false;
  int x0 = 0, y0 = 0;
  int width = 0, height = 0;  // 0: nothing to draw
  int words_end = 0;          // the largest dx + 8
  int stride = 0;             // the surface width the offsets are for
  std::vector<MaskWord> words;
};

struct RasterGlyphSet {
  int64_t sx_num = 0, sx_den = 0, sy_num = 0, sy_den = 0;
  int direction = 0;
  std::vector<RasterGlyph> glyphs;  // by glyph index
};

struct StrokedGlyph {
  uint8_t width = 0;
  uint32_t first_op = 0;  // index into StrokedFont::ops
  uint32_t op_count = 0;
};

struct StrokedFont {
  std::string name;         // four characters
  int first_code = 32;      // code of glyphs[0]
  int cap_top = 0;          // origin to top of capitals
  int baseline = 0;         // origin to baseline
  int descender = 0;        // origin to bottom of descenders (negative: below the origin)
  int units_per_pixel = 1;  // font units per pixel at the design size (size 4)
  std::vector<StrokedGlyph> glyphs;
  std::vector<StrokeOp> ops;
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0;  // extent of all strokes, set by the loader

  // The glyph of a byte, or nullptr when the font has none.
  const StrokedGlyph* glyph(unsigned code) const {
    const long i = static_cast<long>(code) - first_code;
    return i >= 0 && i < static_cast<long>(glyphs.size()) ? &glyphs[static_cast<size_t>(i)]
                                                          : nullptr;
  }
  // Height of the capitals above the baseline, in font units.
  int cap_height() const { return cap_top - baseline; }
  // From the top of the capitals to the bottom of the descenders: textheight at 1:1.
  int line_height() const { return cap_top - descender; }
};

// A font loaded for drawing, with the dots of its glyphs drawn so far, per scale and
// direction. Kept in the session's font slots until closegraph.
struct LoadedFont {
  StrokedFont font;
  std::vector<RasterGlyphSet> glyph_sets;
};

}  // namespace brix::gfx
