#include "platform/graphics/text/stroked_text.h"

#include <algorithm>

#include "platform/graphics/raster/line_kernel.h"
#include "platform/graphics/text/stroke_raster.h"

namespace brix::gfx {
namespace {

// Maps glyph coordinates (font units, y up) of the glyph starting `along` pixels into the
// line to the screen, for either direction.
struct Placement {
  bool vertical = false;
  int64_t pen = 0;       // horizontal: x of the line's start; vertical: its start row
  int64_t baseline = 0;  // horizontal: baseline row; vertical: baseline column
  Ratio sx, sy;

  void map(int64_t along, int gx, int gy, int64_t* out_x, int64_t* out_y) const {
    const int64_t u = along + scale_round(gx, sx), v = scale_round(gy, sy);
    if (vertical) {
      *out_x = baseline - v;
      *out_y = pen - u;
    } else {
      *out_x = pen + u;
      *out_y = baseline - v;
    }
  }
};

// Bounding box in glyph units of everything a unit may draw, generous for pairs.
struct UnitBox {
  int x0, y0, x1, y1;
};

UnitBox font_box(const StrokedFont& f) {
  return {std::min(0, f.min_x), std::min({0, f.min_y, f.descender}),
          std::max(f.max_x, f.line_height()), std::max(f.max_y, f.cap_top)};
}

// Whether the screen rectangle of the box, placed anywhere from along0 to along1, meets
// the clip.
bool touches(const Placement& p, int64_t along0, int64_t along1, const UnitBox& b,
             const ClipRect& clip) {
  int64_t ax, ay, bx, by;
  p.map(along0, b.x0, b.y0, &ax, &ay);
  p.map(along1, b.x1, b.y1, &bx, &by);
  return std::max(ax, bx) >= clip.x0 && std::min(ax, bx) <= clip.x1 &&
         std::max(ay, by) >= clip.y0 && std::min(ay, by) <= clip.y1;
}

// The pen point of the glyph starting `along` pixels into the line, on the baseline.
ScreenPoint pen_point(const Placement& p, int64_t along) {
  return p.vertical ? ScreenPoint{p.baseline, p.pen - along}
                    : ScreenPoint{p.pen + along, p.baseline};
}

// A glyph too large to keep, stroke by stroke with the line kernel, as the kept ones were
// drawn; the pen starts at the glyph's origin.
void draw_strokes(const StrokedFont& f, const StrokedGlyph& g, const Placement& p, int64_t along,
                  uint8_t color, const Canvas& canvas) {
  const ScreenPoint o = pen_point(p, along);
  const Pen pen{color, 0xFFFF, false, WriteMode::Copy};
  ScreenPoint prev = o;
  for (uint32_t i = 0; i < g.op_count; ++i) {
    const StrokeOp& op = f.ops[g.first_op + i];
    const ScreenPoint d = stroke_vertex(op, p.sx, p.sy, p.vertical);
    const ScreenPoint at{o.x + d.x, o.y + d.y};
    if (op.draw) stroke_segment(prev, at, pen, canvas);
    prev = at;
  }
}

// The 16x16 glyph sampled onto a square from the descender line to the top of the capitals.
void draw_pair(const TextUnit& u, const StrokedFont& f, const Placement& p, int64_t along,
               uint8_t color, const Canvas& canvas) {
  const ClipRect& clip = canvas.clip;
  const unsigned char* bits = gb2312_glyph(u.lead, u.trail);
  const int64_t cw = scale_round(f.line_height(), p.sx), ch = scale_round(f.line_height(), p.sy);
  if (cw <= 0 || ch <= 0) return;
  int64_t ox, oy;  // screen point of the cell's bottom-left dot
  p.map(along, 0, f.descender, &ox, &oy);
  for (int64_t v = 0; v < ch; ++v) {
    const int row = static_cast<int>(v * 16 / ch);
    const unsigned line = static_cast<unsigned>(bits[2 * row] << 8 | bits[2 * row + 1]);
    if (!line) continue;
    for (int64_t c = 0; c < cw; ++c) {
      if (!(line & (0x8000u >> (c * 16 / cw)))) continue;
      const int64_t up = ch - 1 - v;  // dots above the descender line
      const int64_t sx = p.vertical ? ox - up : ox + c, sy = p.vertical ? oy - c : oy - up;
      if (sx >= clip.x0 && sx <= clip.x1 && sy >= clip.y0 && sy <= clip.y1)
        plot_unchecked(canvas.surface, static_cast<int>(sx), static_cast<int>(sy), color);
    }
  }
}

}  // namespace

void draw_stroked_text(const ResolvedText& r, int x, int y, const uint8_t* s, uint8_t color,
                       const Canvas& canvas) {
  const ClipRect& clip = canvas.clip;
  if (clip.empty() || !r.font) return;
  const StrokedFont& f = *r.font;
  Placement p;
  p.sx = r.sx;
  p.sy = r.sy;
  p.vertical = r.direction != HORIZ_DIR;
  // The line's width matters only when the line does not start at the point.
  const bool starts_at_point = p.vertical ? r.vert == BOTTOM_TEXT : r.horiz == LEFT_TEXT;
  const int64_t width = starts_at_point ? 0 : text_width_px(r, s);
  const int64_t caps = scale_round(f.cap_height(), r.sy);
  const int64_t base_shift = scale_round(f.baseline, r.sy);  // baseline row sits at y = 0
  if (!p.vertical) {
    p.pen = x - (r.horiz == CENTER_TEXT ? width / 2 : r.horiz == RIGHT_TEXT ? width : 0);
    p.baseline = y + (r.vert == TOP_TEXT ? caps : r.vert == CENTER_TEXT ? caps / 2 : 0);
    p.baseline += base_shift;
  } else {
    p.baseline = x + (r.horiz == LEFT_TEXT ? caps : r.horiz == CENTER_TEXT ? caps / 2 : 0);
    p.baseline += base_shift;
    p.pen = y + (r.vert == TOP_TEXT ? width : r.vert == CENTER_TEXT ? width / 2 : 0);
  }
  const UnitBox box = font_box(f);
  if (!starts_at_point && !touches(p, 0, width, box, clip)) return;
  RasterGlyphSet* masks =
      r.glyph_sets ? glyph_set(f, *r.glyph_sets, r.sx, r.sy, r.direction) : nullptr;
  TextUnit u;
  int64_t units = 0;
  while (next_unit(s, &u, r.pairs)) {
    const int64_t along = scale_round(units, r.sx);
    if (u.pair) {
      units += f.line_height();
      if (touches(p, along, along, box, clip)) draw_pair(u, f, p, along, color, canvas);
      continue;
    }
    const StrokedGlyph* g = f.glyph(u.lead);
    if (!g) continue;
    units += g->width;
    if (masks) {
      const ScreenPoint o = pen_point(p, along);
      const size_t index = static_cast<size_t>(g - f.glyphs.data());
      blit_raster_glyph(glyph_mask(f, *masks, index, canvas.surface.width), o.x, o.y, color,
                        canvas);
    } else if (touches(p, along, along, box, clip)) {
      draw_strokes(f, *g, p, along, color, canvas);
    }
  }
}

}  // namespace brix::gfx
