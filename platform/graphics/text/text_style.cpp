/*
 * Turns the stored text settings into a font and exact scale ratios, then measures strings with
 * them. resolve_text must come first, since the measuring functions take its result. They step
 * through a string with the same next_unit as the stroked drawing code, so both split it alike.
 */
#include "platform/graphics/text/text_style.h"

#include <algorithm>
#include <numeric>

#include "platform/graphics/classic_drivers.h"
#include "platform/graphics/text/font_cache.h"

namespace brix::gfx {

namespace {

// The same scale with the smallest terms, so whole scales need no division.
Ratio lowest_terms(int64_t num, int64_t den) {
  const int64_t g = std::gcd(num, den);
  return {num / g, den / g};
}

}  // namespace

ResolvedText resolve_text(const TextSettings& t) {
  ResolvedText r;
  r.direction = t.direction;
  r.horiz = t.horiz;
  r.vert = t.vert;
  r.pairs = !is_classic_driver(state().driver_number);
  const int size = std::clamp(t.charsize, 0, kMaxCharSize);
  // These pointers reach into the session's font slot, so the result must not outlive closegraph.
  LoadedFont* loaded = t.font == DEFAULT_FONT ? nullptr : loaded_font(t.font);
  r.font = loaded ? &loaded->font : nullptr;
  r.glyph_sets = loaded ? &loaded->glyph_sets : nullptr;
  if (!r.font) {
    r.pixel_size = std::max(size, 1);
    return r;
  }
  const int64_t units = r.font->units_per_pixel;
  if (size == USER_CHAR_SIZE) {
    r.sx = lowest_terms(t.multx, t.divx * units);
    r.sy = lowest_terms(t.multy, t.divy * units);
  } else {
    // Size 5 with 2 units per pixel gives 50/80, reduced to 5/8.
    r.sx = r.sy = lowest_terms(kStrokedSizeScale[size - 1], kStrokedSizeDen * units);
  }
  return r;
}

int unit_advance(const ResolvedText& r, const TextUnit& u) {
  if (!r.font) return u.pair ? 16 : 8;
  if (u.pair) return r.font->line_height();
  const StrokedGlyph* g = r.font->glyph(u.lead);
  // A byte without a glyph takes no room, just as drawing skips it.
  return g ? g->width : 0;
}

int64_t text_width_px(const ResolvedText& r, const uint8_t* s) {
  int64_t units = 0;
  TextUnit u;
  while (next_unit(s, &u, r.pairs)) units += unit_advance(r, u);
  // Rounding once keeps errors from adding up: two 5-unit advances at 5/4 give 13, not 6 + 6.
  return r.font ? scale_round(units, r.sx) : units * r.pixel_size;
}

int text_height_px(const ResolvedText& r) {
  if (!r.font) return 8 * r.pixel_size;
  return static_cast<int>(scale_round(r.font->line_height(), r.sy));
}

int line_height_px(const ResolvedText& r, const uint8_t* s) {
  if (r.font) return text_height_px(r);
  TextUnit u;
  while (next_unit(s, &u, r.pairs))
    if (u.pair) return 16 * r.pixel_size;
  return 8 * r.pixel_size;
}

}  // namespace brix::gfx
