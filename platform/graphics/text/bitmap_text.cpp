#include "platform/graphics/text/bitmap_text.h"

#include <bit>
#include <cstring>

#include "platform/graphics/text/glyph_blit.h"

namespace brix::gfx {
namespace {

// One glyph cell as rows of up to 16 dots, most significant bit leftmost.
struct GlyphBits {
  const uint8_t* rows;
  int columns;  // 8 or 16
  int lines;    // 8 or 16
  uint16_t row(int i) const {
    return columns == 8 ? static_cast<uint16_t>(rows[i] << 8)
                        : static_cast<uint16_t>(rows[2 * i] << 8 | rows[2 * i + 1]);
  }
};

GlyphBits glyph_of(const TextUnit& u) {
  if (u.pair) return {gb2312_glyph(u.lead, u.trail), 16, 16};
  return {kFont0Glyphs8[u.lead], 8, 8};
}

// The dots of a glyph that are lit: columns c0..c1 and rows r0..r1 of its cell; empty (c0 >
// c1) for a blank glyph.
struct InkBox {
  int c0 = 1, r0 = 1, c1 = 0, r1 = 0;
  bool empty() const { return c0 > c1; }
};

InkBox ink_box(const GlyphBits& g) {
  uint16_t columns = 0;
  InkBox box;
  for (int r = 0; r < g.lines; ++r) {
    const uint16_t bits = g.row(r);
    if (!bits) continue;
    if (!columns) box.r0 = r;
    box.r1 = r;
    columns |= bits;
  }
  if (!columns) return box;
  box.c0 = std::countl_zero(columns);
  box.c1 = 15 - std::countr_zero(columns);
  return box;
}

// Draws the glyph at size 1 with its cell's top left at (left, top), eight dots at a time;
// the cell lies inside the surface.
inline void blit_cell(Surface& surf, const GlyphBits& g, int64_t left, int64_t top,
                      uint64_t color8) {
  uint8_t* p = surf.row(static_cast<int>(top)) + left;
  const size_t stride = static_cast<size_t>(surf.width);
  for (int r = 0; r < g.lines; ++r, p += stride) {
    const uint16_t bits = g.row(r);
    if (!bits) continue;
    put8(p, static_cast<uint8_t>(bits >> 8), color8);
    if (g.columns == 16) put8(p + 8, static_cast<uint8_t>(bits & 0xFF), color8);
  }
}

// Draws the glyph with its cell's top left at (left, top), each lit dot as n x n pixels,
// writing only lit dots: callers have checked that those lie inside the surface.
void blit_dots(Surface& surf, const GlyphBits& g, int64_t left, int64_t top, int n, uint8_t color) {
  for (int r = 0; r < g.lines; ++r) {
    const uint16_t bits = g.row(r);
    if (!bits) continue;
    for (int dy = 0; dy < n; ++dy) {
      uint8_t* row = surf.row(static_cast<int>(top + r * n + dy));
      for (int c = 0; c < g.columns; ++c)
        if (bits & (0x8000u >> c))
          std::memset(row + (left + int64_t{c} * n), color, static_cast<size_t>(n));
    }
  }
}

// The glyph turned 90 degrees counter-clockwise: its top faces left, its left faces down.
// (left, bottom) is the cell's lower left corner on the screen. Only lit dots are written;
// callers have checked that they lie inside the surface.
void blit_vertical(Surface& surf, const GlyphBits& g, int64_t left, int64_t bottom, int n,
                   uint8_t color) {
  for (int r = 0; r < g.lines; ++r) {
    const uint16_t bits = g.row(r);
    if (!bits) continue;
    for (int c = 0; c < g.columns; ++c) {
      if (!(bits & (0x8000u >> c))) continue;
      for (int dy = 0; dy < n; ++dy) {
        uint8_t* row = surf.row(static_cast<int>(bottom - int64_t{c} * n - dy));
        std::memset(row + (left + int64_t{r} * n), color, static_cast<size_t>(n));
      }
    }
  }
}

int64_t justify_offset(int just, int64_t extent) {
  switch (just) {
    case CENTER_TEXT:
      return extent / 2;
    case RIGHT_TEXT:
      return extent - 1;  // also TopText of a vertical line: its end at y
    default:
      return 0;
  }
}

bool inside(const ClipRect& c, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  return x0 >= c.x0 && y0 >= c.y0 && x1 <= c.x1 && y1 <= c.y1;
}

bool disjoint(const ClipRect& c, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  return x1 < c.x0 || y1 < c.y0 || x0 > c.x1 || y0 > c.y1;
}

}  // namespace

void draw_bitmap_text(const ResolvedText& r, int x, int y, const uint8_t* s, uint8_t color,
                      const Canvas& canvas) {
  const ClipRect& clip = canvas.clip;
  if (clip.empty()) return;
  const int n = r.pixel_size;
  const int64_t width = text_width_px(r, s);
  const int64_t height = line_height_px(r, s);
  if (width == 0) return;
  TextUnit u;
  int64_t along = 0;  // dots from the start of the line, times n
  const uint64_t color8 = color_x8(color);
  if (r.direction == HORIZ_DIR) {
    // Box: columns [left, left + width), rows [top, top + height).
    const int64_t left = x - justify_offset(r.horiz, width);
    const int64_t top = r.vert == TOP_TEXT      ? y
                        : r.vert == CENTER_TEXT ? y - height / 2
                                                : y - (height - 1);
    if (disjoint(clip, left, top, left + width - 1, top + height - 1)) return;
    while (next_unit(s, &u, r.pairs)) {
      const GlyphBits g = glyph_of(u);
      const int64_t cx = left + along, cy = top + height - g.lines * n;  // on the bottom line
      along += int64_t{g.columns} * n;
      if (cx > clip.x1) break;
      if (inside(clip, cx, cy, cx + g.columns * n - 1, cy + g.lines * n - 1)) {
        if (n == 1)
          blit_cell(canvas.surface, g, cx, cy, color8);
        else
          blit_dots(canvas.surface, g, cx, cy, n, color);
        continue;
      }
      const InkBox ink = ink_box(g);
      if (!ink.empty() &&
          inside(clip, cx + int64_t{ink.c0} * n, cy + int64_t{ink.r0} * n,
                 cx + int64_t{ink.c1 + 1} * n - 1, cy + int64_t{ink.r1 + 1} * n - 1))
        blit_dots(canvas.surface, g, cx, cy, n, color);
    }
    return;
  }
  // Box: columns [left, left + height), rows [top, top + width); the line reads upward.
  const int64_t left = r.horiz == LEFT_TEXT     ? x
                       : r.horiz == CENTER_TEXT ? x - height / 2
                                                : x - (height - 1);
  const int64_t bottom = r.vert == BOTTOM_TEXT   ? y
                         : r.vert == CENTER_TEXT ? y + width / 2
                                                 : y + (width - 1);
  if (disjoint(clip, left, bottom - (width - 1), left + height - 1, bottom)) return;
  while (next_unit(s, &u, r.pairs)) {
    const GlyphBits g = glyph_of(u);
    const int64_t cb = bottom - along, cl = left + height - g.lines * n;  // glyph bottoms right
    along += int64_t{g.columns} * n;
    if (cb < clip.y0) break;
    const InkBox ink = ink_box(g);
    if (!ink.empty() && inside(clip, cl + int64_t{ink.r0} * n, cb - (int64_t{ink.c1 + 1} * n - 1),
                               cl + int64_t{ink.r1 + 1} * n - 1, cb - int64_t{ink.c0} * n))
      blit_vertical(canvas.surface, g, cl, cb, n, color);
  }
}

}  // namespace brix::gfx
