// The text settings resolved into what drawing and measuring need: which font, how much to
// scale it, and the units a string is made of (single bytes or GB2312 pairs).
#pragma once

#include <cstdint>

#include "font0_glyphs.h"
#include "state.h"
#include "stroked_font.h"

namespace brix::gfx {

// Stroked fonts at size s scale by kStrokedSizeScale[s - 1] / kStrokedSizeDen; size 4 is 1:1.
constexpr int kStrokedSizeScale[10] = {4, 5, 6, 8, 10, 12, 16, 20, 24, 32};
constexpr int kStrokedSizeDen = 8;

constexpr int kMaxCharSize = 10;

struct Ratio {
  int64_t num = 1, den = 1;
};

// v * r rounded to nearest, halves upward; exact for negative v too.
inline int64_t scale_round(int64_t v, Ratio r) {
  const int64_t n = 2 * v * r.num + r.den;
  const int64_t d = 2 * r.den;
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

struct ResolvedText {
  const StrokedFont* font = nullptr;  // nullptr: font 0
  int pixel_size = 1;                 // font 0: pixels per glyph dot
  Ratio sx, sy;                       // stroked: font units to pixels
  int direction = HORIZ_DIR;
  int horiz = LEFT_TEXT, vert = TOP_TEXT;
};

// The settings in force; a stroked font must already be loaded (else font 0 is used).
ResolvedText resolve_text(const TextSettings& t);

// One drawing unit: a single byte, or a complete GB2312 pair.
struct TextUnit {
  uint8_t lead = 0, trail = 0;
  bool pair = false;
};

// Steps over the next unit of a NUL-terminated string; false at its end. Never reads past
// the terminator: a lead byte followed by anything but a trail byte stands alone.
inline bool next_unit(const uint8_t*& p, TextUnit* u) {
  if (p[0] == 0) return false;
  if (is_gb_lead(p[0]) && is_gb_trail(p[1])) {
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

// textheight: font 0 8 x size; stroked: height of the capitals, scaled.
int text_height_px(const ResolvedText& r);

// Height of the line's box for justification: font 0 lines with a GB2312 pair are 16 x size.
int line_height_px(const ResolvedText& r, const uint8_t* s);

}  // namespace brix::gfx
