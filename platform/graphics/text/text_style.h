// The text settings resolved into what drawing and measuring need: which font, how much to
// scale it, and the units a string is made of (single bytes or GB2312 pairs).
//
// Metrics. Font 0: 8 dots per byte, 16 per GB2312 pair, times the size; textheight 8 x size.
// Stroked: advances scaled; textheight from the top of the capitals to the bottom of the
// descenders; a pair is a square of that height.
//
// Justification, horizontal text. Font 0 places its box (8 or, with a pair in the line, 16
// dots high; 8-high glyphs sit on its bottom line): LeftText / TopText put its first column /
// row on (x, y), RightText / BottomText its last, CenterText its middle. Stroked: the pen
// starts at x (LeftText), ends at x (RightText) or is centred; the baseline lies on y
// (BottomText), the top of the capitals on y (TopText), or their middle (CenterText).
// Vertical text is the horizontal line turned 90 degrees counter-clockwise, reading upward:
// the vertical justification then places the line's start (BottomText) or end (TopText) on
// y, and the horizontal one its top side (LeftText, the glyph tops face left) or its
// baseline side (RightText) on x.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/state.h"
#include "platform/graphics/text/font0_glyphs.h"
#include "platform/graphics/text/stroked_font.h"

namespace brix::gfx {

// Stroked fonts at size s scale by kStrokedSizeScale[s - 1] / kStrokedSizeDen; size 4, the
// design size, is 1:1. Each step is at least 1.2 times the one before, so sizes side by side
// differ plainly: a 21-unit line is 11, 13, 17, 21, 26, 32, 42, 53, 63, 84 pixels high.
constexpr int kStrokedSizeScale[10] = {20, 25, 32, 40, 50, 60, 80, 100, 120, 160};
constexpr int kStrokedSizeDen = 40;

constexpr int kMaxCharSize = 10;

struct Ratio {
  int64_t num = 1, den = 1;
};

// v * r rounded to nearest, halves upward; exact for negative v too.
inline int64_t scale_round(int64_t v, Ratio r) {
  if (r.den == 1) return v * r.num;  // the design size and whole scales: no division
  const int64_t n = 2 * v * r.num + r.den;
  const int64_t d = 2 * r.den;
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

struct ResolvedText {
  const StrokedFont* font = nullptr;                  // nullptr: font 0
  std::vector<RasterGlyphSet>* glyph_sets = nullptr;  // the font's cache of rasterised glyphs
  int pixel_size = 1;                                 // font 0: pixels per glyph dot
  Ratio sx, sy;                                       // stroked: font units to pixels
  int direction = HORIZ_DIR;
  int horiz = LEFT_TEXT, vert = TOP_TEXT;
  // GB2312 pairs are one glyph; not with the classic drivers, whose programs write the PC
  // character set, where two high bytes in a row (a double-line corner and edge, two shade
  // blocks) are two characters.
  bool pairs = true;
};

// The settings in force; a stroked font must already be loaded (else font 0 is used).
ResolvedText resolve_text(const TextSettings& t);

// One drawing unit: a single byte, or a complete GB2312 pair.
struct TextUnit {
  uint8_t lead = 0, trail = 0;
  bool pair = false;
};

// Steps over the next unit of a NUL-terminated string; false at its end. Never reads past
// the terminator: a lead byte followed by anything but a trail byte stands alone, as every
// byte does without `pairs`.
inline bool next_unit(const uint8_t*& p, TextUnit* u, bool pairs) {
  if (p[0] == 0) return false;
  if (pairs && is_gb_lead(p[0]) && is_gb_trail(p[1])) {
    *u = {p[0], p[1], true};
    p += 2;
  } else {
    *u = {p[0], 0, false};
    p += 1;
  }
  return true;
}

// Width of one unit in font units (font 0: dots; stroked: the font's advance units).
int unit_advance(const ResolvedText& r, const TextUnit& u);

// textwidth: font 0 8 or 16 dots per unit; stroked: advances scaled as a whole.
int64_t text_width_px(const ResolvedText& r, const uint8_t* s);

// textheight: font 0 8 x size; stroked: top of the capitals to the bottom of the
// descenders, scaled.
int text_height_px(const ResolvedText& r);

// Height of the line's box for justification: font 0 lines with a GB2312 pair are 16 x size.
int line_height_px(const ResolvedText& r, const uint8_t* s);

}  // namespace brix::gfx
