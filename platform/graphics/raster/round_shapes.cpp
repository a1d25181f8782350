#include "platform/graphics/raster/round_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/graphics/raster/ellipse_profile.h"
#include "platform/graphics/raster/write_mode.h"

namespace brix::gfx {
namespace {

// Calls paint(y, with_sector, part) for the rows y0..y1 of a shape centred on row cy: part is
// the row's share of the sector's wedge and with_sector says at compile time whether there is
// one. The wedge's rows are stepped first, into `wedge`, in a loop of their own: the painting
// loop then keeps its values in registers instead of the steppers' state in memory.
template <typename Paint>
void for_each_row(const AngleSector* sector, int64_t cy, int64_t y0, int64_t y1,
                  std::vector<SectorRow>& wedge, Paint paint) {
  if (sector == nullptr) {
    for (int64_t y = y0; y <= y1; ++y) paint(y, std::false_type{}, SectorRow{});
    return;
  }
  wedge.resize(static_cast<size_t>(y1 - y0 + 1));
  sector->rows_from(cy - y0).next_rows(wedge.data(), y1 - y0 + 1);
  const SectorRow* part = wedge.data();
  for (int64_t y = y0; y <= y1; ++y) paint(y, std::true_type{}, *part++);
}

// The outline pixels of each row: |x| in [lo, hi], hi < 0 when the row has none. Thin
// outlines join each row's extent to the next row's, so the curve is 8-connected; thick ones
// are three pixels across, from the ellipse one larger down to the one two smaller.
class Outline {
 public:
  Outline(const EllipseShape& e, bool thick) : e_(e), thick_(thick) {}

  // The farthest row offset with pixels, -1 for none.
  int64_t reach() const {
    if (e_.rx < 0 || e_.ry < 0) return -1;
    return thick_ ? e_.ry + 1 : e_.ry;
  }

  // Steps the rows of offsets [d_lo, d_hi] into the scratch.
  void make_rows(int64_t d_lo, int64_t d_hi, CurveScratch& scratch) {
    d_lo_ = d_lo;
    if (!thick_) {
      ellipse_half_widths(e_.rx, e_.ry, d_lo, d_hi + 1, scratch.outer);
    } else {
      ellipse_half_widths(e_.rx + 1, e_.ry + 1, d_lo, d_hi, scratch.outer);
      if (e_.rx >= 2 && e_.ry >= 2) {
        ellipse_half_widths(e_.rx - 2, e_.ry - 2, d_lo, d_hi, scratch.inner);
      } else {
        scratch.inner.assign(scratch.outer.size(), -1);
      }
    }
    outer_ = scratch.outer.data();
    inner_ = thick_ ? scratch.inner.data() : scratch.outer.data() + 1;
  }

  void row(int64_t d, int64_t& lo, int64_t& hi) const {
    const size_t i = static_cast<size_t>(d - d_lo_);
    hi = outer_[i];
    lo = std::min(inner_[i] + 1, hi);
  }

  // Whether the rows' widths are the inside's too (a thin outline of the same ellipse).
  bool widths_are_inside() const { return !thick_; }
  const int64_t* outer() const { return outer_; }

 private:
  EllipseShape e_;
  bool thick_;
  int64_t d_lo_ = 0;
  const int64_t* outer_ = nullptr;
  const int64_t* inner_ = nullptr;
};

// The rows of the clip within reach of the centre and, when given, of the sector.
bool clipped_rows(const EllipseShape& e, int64_t reach, const AngleSector* sector,
                  const ClipRect& clip, int64_t& y0, int64_t& y1) {
  if (clip.empty() || reach < 0) return false;
  int64_t up_top = reach, up_bottom = -reach;
  if (sector != nullptr) sector->limit_rows(up_top, up_bottom);
  y0 = std::max<int64_t>(clip.y0, e.centre.y - up_top);
  y1 = std::min<int64_t>(clip.y1, e.centre.y - up_bottom);
  return y0 <= y1;
}

// The row offsets |y - cy| that rows y0..y1 take.
void offset_range(int64_t cy, int64_t y0, int64_t y1, int64_t& d_lo, int64_t& d_hi) {
  const int64_t a = y0 < cy ? cy - y0 : y0 - cy, b = y1 < cy ? cy - y1 : y1 - cy;
  d_lo = (y0 <= cy && cy <= y1) ? 0 : std::min(a, b);
  d_hi = std::max(a, b);
}

// Copies the pixels of [lo, hi] (relative to the centre column cx) that lie in [a, b].
[[gnu::always_inline]] inline void copy_part(uint8_t* row, int64_t cx, int64_t lo, int64_t hi,
                                             int64_t a, int64_t b, const RunColor& color) {
  lo = std::max(lo, a);
  hi = std::min(hi, b);
  if (lo <= hi) put_run(row + cx + lo, static_cast<size_t>(hi - lo + 1), color);
}

// The columns of a row reaching `reach` either side of column cx that lie in the clip and in
// the sector's part of the row (all of them when there is no sector), relative to cx, in
// `ranges`; how many ranges there are.
template <bool WithSector>
[[gnu::always_inline]] inline int visible_ranges(int64_t reach, int64_t cx,
                                                 const AngleSector* sector, const SectorRow& part,
                                                 const ClipRect& clip, ColumnRange (&ranges)[2]) {
  const int64_t xmin = std::max<int64_t>(-reach, clip.x0 - cx);
  const int64_t xmax = std::min<int64_t>(reach, clip.x1 - cx);
  if (xmin > xmax) return 0;
  if constexpr (WithSector) {
    return sector->ranges(part, xmin, xmax, ranges);
  } else {
    ranges[0] = {xmin, xmax};
    return 1;
  }
}

// Paints one row, within the clip and the sector's part of the row (every column when there
// is no sector): the inside |x| <= w with the brush (none when w < 0), then the outline
// lo <= |x| <= hi with the pen colour (none when hi < 0). Relative to the centre column cx.
// Solid says at compile time that the brush is the one colour fill.
template <bool WithSector, bool Solid>
[[gnu::always_inline]] inline void paint_row(uint8_t* row, int screen_y, int64_t cx, int64_t w,
                                             const Brush* brush, const RunColor& fill, int64_t lo,
                                             int64_t hi, const RunColor& color,
                                             const AngleSector* sector, const SectorRow& part,
                                             const ClipRect& clip) {
  ColumnRange ranges[2];
  const int n = visible_ranges<WithSector>(std::max(w, hi), cx, sector, part, clip, ranges);
  for (int i = 0; i < n; ++i) {
    const int64_t a = ranges[i].lo, b = ranges[i].hi;
    if (w >= 0) {
      const int64_t f0 = std::max(a, -w), f1 = std::min(b, w);
      if (f0 <= f1) {
        if constexpr (Solid) {
          put_run(row + cx + f0, static_cast<size_t>(f1 - f0 + 1), fill);
        } else {
          fill_row_span(row, screen_y, static_cast<int>(cx + f0), static_cast<int>(cx + f1),
                        *brush);
        }
      }
    }
    if (hi >= 0 && lo == 0) {
      copy_part(row, cx, -hi, hi, a, b, color);
    } else if (hi >= 0) {
      copy_part(row, cx, -hi, -lo, a, b, color);
      copy_part(row, cx, lo, hi, a, b, color);
    }
  }
}

// The same for a thin outline over a solid fill, whose row is one stretch from -hi to hi: the
// pen from lo outwards, the fill colour between. hi >= 0.
template <bool WithSector>
[[gnu::always_inline]] inline void paint_thin_solid_row(
    uint8_t* row, int64_t cx, int64_t lo, int64_t hi, const RunColor& fill, const RunColor& pen,
    const AngleSector* sector, const SectorRow& part, const ClipRect& clip) {
  ColumnRange ranges[2];
  const int n = visible_ranges<WithSector>(hi, cx, sector, part, clip, ranges);
  for (int i = 0; i < n; ++i) {
    const int64_t a = ranges[i].lo, b = ranges[i].hi;
    const int64_t left_end = std::min(b, -lo), right_start = std::max(a, lo);
    const int64_t f0 = std::max(a, 1 - lo), f1 = std::min(b, lo - 1);
    if (a <= left_end) put_run(row + cx + a, static_cast<size_t>(left_end - a + 1), pen);
    if (f0 <= f1) put_run(row + cx + f0, static_cast<size_t>(f1 - f0 + 1), fill);
    if (right_start <= b)
      put_run(row + cx + right_start, static_cast<size_t>(b - right_start + 1), pen);
  }
}

// Stores Width bytes of the colour pattern at offset `at` of each of four runs.
template <size_t Width>
inline void store_four(uint8_t* p0, uint8_t* p1, uint8_t* p2, uint8_t* p3, size_t at,
                       uint64_t pattern) {
  std::memcpy(p0 + at, &pattern, Width);
  std::memcpy(p1 + at, &pattern, Width);
  std::memcpy(p2 + at, &pattern, Width);
  std::memcpy(p3 + at, &pattern, Width);
}

// Four runs of n pixels, n in 1..32, with the choice of stores made once for all four: the
// outline runs of one row offset, left and right, above and below the centre.
inline void copy_four_short_runs(uint8_t* p0, uint8_t* p1, uint8_t* p2, uint8_t* p3, size_t n,
                                 uint8_t color) {
  const uint64_t c = 0x0101010101010101ull * color;
  if (n <= 2) {  // most rows of a curve: one branch for runs of one and two
    store_four<1>(p0, p1, p2, p3, 0, c), store_four<1>(p0, p1, p2, p3, n - 1, c);
  } else if (n <= 4) {
    store_four<2>(p0, p1, p2, p3, 0, c), store_four<2>(p0, p1, p2, p3, n - 2, c);
  } else if (n <= 8) {
    store_four<4>(p0, p1, p2, p3, 0, c), store_four<4>(p0, p1, p2, p3, n - 4, c);
  } else if (n <= 16) {
    store_four<8>(p0, p1, p2, p3, 0, c), store_four<8>(p0, p1, p2, p3, n - 8, c);
  } else {
    store_four<8>(p0, p1, p2, p3, 0, c), store_four<8>(p0, p1, p2, p3, 8, c);
    store_four<8>(p0, p1, p2, p3, n - 16, c), store_four<8>(p0, p1, p2, p3, n - 8, c);
  }
}

inline void copy_four_short_or_long_runs(uint8_t* p0, uint8_t* p1, uint8_t* p2, uint8_t* p3,
                                         size_t n, uint8_t color) {
  if (n <= 32) {
    copy_four_short_runs(p0, p1, p2, p3, n, color);
  } else {
    for (uint8_t* p : {p0, p1, p2, p3}) std::memset(p, color, n);
  }
}

// A whole outline inside the clip, without a sector: each row offset's four runs at once
// (they overlap at the axes, which copying twice does not mind).
void stroke_unclipped(const EllipseShape& e, const Outline& outline, int64_t reach, uint8_t color,
                      Surface& surface) {
  const int64_t cx = e.centre.x, cy = e.centre.y;
  const size_t stride = static_cast<size_t>(surface.width);
  uint8_t* above = surface.row(static_cast<int>(cy));
  uint8_t* below = above;
  for (int64_t d = 0; d <= reach; ++d, above -= stride, below += stride) {
    int64_t lo, hi;
    outline.row(d, lo, hi);
    if (hi < 0) continue;
    copy_four_short_or_long_runs(above + (cx - hi), above + (cx + lo), below + (cx - hi),
                                 below + (cx + lo), static_cast<size_t>(hi - lo + 1), color);
  }
}

// The same for a thin outline, its rows stepped as they are drawn, from the top and bottom
// rows inwards.
void stroke_thin_unclipped(const EllipseShape& e, uint8_t color, Surface& surface) {
  const int64_t cx = e.centre.x, cy = e.centre.y;
  const size_t stride = static_cast<size_t>(surface.width);
  uint8_t* above = surface.row(static_cast<int>(cy - e.ry));
  uint8_t* below = surface.row(static_cast<int>(cy + e.ry));
  HalfWidthStepper<int64_t> rows(e.rx, e.ry, e.ry);
  int64_t outer = -1;  // the half width of the row farther out
  for (int64_t d = e.ry;; --d) {
    const int64_t hi = rows.width(), lo = std::min(outer + 1, hi);
    copy_four_short_or_long_runs(above + (cx - hi), above + (cx + lo), below + (cx - hi),
                                 below + (cx + lo), static_cast<size_t>(hi - lo + 1), color);
    if (d == 0) return;
    outer = hi;
    rows.step_in();
    above += stride;
    below -= stride;
  }
}

// A thin circle by the eight-way midpoint step. With equal radii the outline of the rows above
// is the tops of the columns from the top of the circle down to the diagonal, with their images
// in the other seven octants (the rule is its own mirror image across the diagonal); down that
// octant each column's top lies at most a row below the one before, so every step is the same
// stores and no branch to guess. Calls eight(x, y, xs, ys) for each column x of the octant and
// its top y, xs and ys being x and y rows.
template <typename Eight>
[[gnu::always_inline]] inline void step_circle_octant(int64_t r, ptrdiff_t stride, Eight eight) {
  // The rule with A = B = 2r + 1 is x² + y² <= r(r + 1); err is x² + y² - r(r + 1).
  int64_t x = 0, y = r, err = -r;
  ptrdiff_t xs = 0, ys = y * stride;
  while (x <= y) {
    eight(x, y, xs, ys);
    ++x;
    xs += stride;
    err += 2 * x - 1;
    // The top moves down a row when the column's old one is outside: selects, not a branch,
    // and the error's chain from step to step an add and a select.
    const bool lower = err > 0;
    err = lower ? err - (2 * y - 1) : err;
    ys = lower ? ys - stride : ys;
    y -= lower;
  }
}

// Circles up to this radius that the clip cuts are stepped whole, each pixel tested against the
// clip: a bounded cost, against rows whose widths the stepper has to find by trial.
constexpr int64_t kMaxSteppedCutCircle = 255;

void stroke_thin_circle(const EllipseShape& e, uint8_t color, const Canvas& canvas,
                        bool unclipped) {
  const ptrdiff_t stride = canvas.surface.width;
  uint8_t* const pixels = canvas.surface.pixels.data();
  if (unclipped) {
    stroke_circle_inside(canvas.surface.row(static_cast<int>(e.centre.y)) + e.centre.x, e.rx,
                         stride, color);
    return;
  }
  // The centre's index, which lies off the surface with the centre; only pixels inside are stored.
  const ptrdiff_t centre = e.centre.y * stride + e.centre.x;
  // Column and row of each pixel from the clip's corner: inside when both are within its size.
  const ClipRect& clip = canvas.clip;
  const int64_t cx = e.centre.x - clip.x0, cy = e.centre.y - clip.y0;
  const uint64_t w = static_cast<uint64_t>(clip.x1 - clip.x0);
  const uint64_t h = static_cast<uint64_t>(clip.y1 - clip.y0);
  const auto plot = [&](int64_t dx, int64_t dy, ptrdiff_t rows) {
    if (static_cast<uint64_t>(cx + dx) <= w && static_cast<uint64_t>(cy + dy) <= h)
      pixels[centre + rows + dx] = color;
  };
  step_circle_octant(e.rx, stride, [&](int64_t x, int64_t y, ptrdiff_t xs, ptrdiff_t ys) {
    plot(-x, -y, -ys), plot(x, -y, -ys), plot(-x, y, ys), plot(x, y, ys);
    plot(-y, -x, -xs), plot(y, -x, -xs), plot(-y, x, xs), plot(y, x, xs);
  });
}

// Copies the pixels of [x0, x1] that lie within the clip's columns.
inline void copy_clipped_run(uint8_t* row, int64_t x0, int64_t x1, const ClipRect& clip,
                             uint8_t color) {
  x0 = std::max<int64_t>(x0, clip.x0);
  x1 = std::min<int64_t>(x1, clip.x1);
  if (x0 <= x1) write_run(row, static_cast<int>(x0), static_cast<int>(x1), color, WriteMode::Copy);
}

// A thin outline of radii up to kMaxNarrowRadius that the clip cuts, on rows y0..y1 (the
// clip's rows within its reach), each row offset's width stepped as it is drawn, from the
// farthest inwards.
void stroke_thin_clipped(const EllipseShape& e, uint8_t color, const Canvas& canvas, int64_t y0,
                         int64_t y1) {
  const int64_t cx = e.centre.x, cy = e.centre.y;
  int64_t d_lo, d_hi;
  offset_range(cy, y0, y1, d_lo, d_hi);
  // Start a row farther out for its width, which the first row's outline joins.
  HalfWidthStepper<int64_t> rows(e.rx, e.ry, std::min(d_hi + 1, e.ry));
  int64_t outer = -1;  // the half width of the row farther out
  if (d_hi < e.ry) {
    outer = rows.width();
    rows.step_in();
  }
  for (int64_t d = d_hi;; --d) {
    const int64_t hi = rows.width(), lo = std::min(outer + 1, hi);
    // Row cy - d, then row cy + d unless it is the same row.
    for (const int64_t y : {cy - d, cy + d}) {
      if (y < y0 || y > y1 || (d == 0 && y != cy)) continue;
      uint8_t* row = canvas.surface.row(static_cast<int>(y));
      copy_clipped_run(row, cx - hi, cx - lo, canvas.clip, color);
      copy_clipped_run(row, cx + lo, cx + hi, canvas.clip, color);
    }
    if (d == d_lo) return;
    outer = hi;
    rows.step_in();
  }
}

}  // namespace

void stroke_circle_inside(uint8_t* centre, int64_t r, ptrdiff_t stride, uint8_t color) {
  step_circle_octant(r, stride, [&](int64_t x, int64_t y, ptrdiff_t xs, ptrdiff_t ys) {
    centre[-ys - x] = centre[-ys + x] = centre[ys - x] = centre[ys + x] = color;
    centre[-xs - y] = centre[-xs + y] = centre[xs - y] = centre[xs + y] = color;
  });
}

void stroke_ellipse(const EllipseShape& e, const AngleSector* sector, const Pen& pen,
                    const Canvas& canvas, CurveScratch& scratch) {
  const ClipRect& clip = canvas.clip;
  Outline outline(e, pen.thick);
  int64_t y0, y1;
  if (!clipped_rows(e, outline.reach(), sector, clip, y0, y1)) return;
  int64_t d_lo, d_hi;
  offset_range(e.centre.y, y0, y1, d_lo, d_hi);
  const int64_t reach = outline.reach(), widest = pen.thick ? e.rx + 1 : e.rx;
  const bool unclipped = sector == nullptr && y0 == e.centre.y - reach &&
                         y1 == e.centre.y + reach && e.centre.x - widest >= clip.x0 &&
                         e.centre.x + widest <= clip.x1;
  if (sector == nullptr && !pen.thick && e.rx <= kMaxNarrowRadius && e.ry <= kMaxNarrowRadius) {
    if (e.rx == e.ry && (unclipped || e.rx <= kMaxSteppedCutCircle)) {
      stroke_thin_circle(e, pen.color, canvas, unclipped);
    } else if (unclipped) {
      stroke_thin_unclipped(e, pen.color, canvas.surface);
    } else {
      stroke_thin_clipped(e, pen.color, canvas, y0, y1);
    }
    return;
  }
  outline.make_rows(d_lo, d_hi, scratch);
  if (unclipped) {
    stroke_unclipped(e, outline, reach, pen.color, canvas.surface);
    return;
  }
  const RunColor color(pen.color);
  const auto paint = [&](int64_t y, auto with_sector, const SectorRow& part) {
    const int64_t d = y < e.centre.y ? e.centre.y - y : y - e.centre.y;
    int64_t lo, hi;
    outline.row(d, lo, hi);
    if (hi < 0) return;
    paint_row<with_sector, true>(canvas.surface.row(static_cast<int>(y)), static_cast<int>(y),
                                 e.centre.x, -1, nullptr, color, lo, hi, color, sector, part, clip);
  };
  for_each_row(sector, e.centre.y, y0, y1, scratch.wedge, paint);
}

void fill_and_stroke_ellipse(const EllipseShape& e, const AngleSector* sector, const Brush& brush,
                             const Pen& pen, const Canvas& canvas, CurveScratch& scratch) {
  const ClipRect& clip = canvas.clip;
  Outline outline(e, pen.thick);
  // The outline reaches at least as far as the inside, which needs both radii.
  const int64_t reach = e.rx < 0 ? -1 : std::max(outline.reach(), e.ry);
  int64_t y0, y1;
  if (!clipped_rows(e, reach, sector, clip, y0, y1)) return;
  int64_t d_lo, d_hi;
  offset_range(e.centre.y, y0, y1, d_lo, d_hi);
  outline.make_rows(d_lo, d_hi, scratch);
  const int64_t* inside = outline.outer();
  if (!outline.widths_are_inside()) {
    ellipse_half_widths(e.rx, e.ry, d_lo, d_hi, scratch.inside);
    inside = scratch.inside.data();
  }
  // What every row reads, in locals: the pixel stores may alias anything reached by reference,
  // which would have every row load it again.
  const int64_t cx = e.centre.x, cy = e.centre.y;
  const RunColor color(pen.color);
  const ClipRect row_clip = clip;
  const Brush row_brush = brush;
  uint8_t* const pixels = canvas.surface.pixels.data();
  const size_t stride = static_cast<size_t>(canvas.surface.width);
  const int solid = solid_color(brush);
  const RunColor fill(static_cast<uint8_t>(solid));
  const auto paint_all = [&](auto is_solid) {
    const auto paint = [&](int64_t y, auto with_sector, const SectorRow& part) {
      const int64_t d = y < cy ? cy - y : y - cy;
      int64_t lo, hi;
      outline.row(d, lo, hi);
      // The outline covers the inside from lo outwards: fill only what it leaves.
      const int64_t w = hi < 0 ? inside[d - d_lo] : std::min(inside[d - d_lo], lo - 1);
      paint_row<with_sector, is_solid>(pixels + static_cast<size_t>(y) * stride,
                                       static_cast<int>(y), cx, w, &row_brush, fill, lo, hi, color,
                                       sector, part, row_clip);
    };
    for_each_row(sector, cy, y0, y1, scratch.wedge, paint);
  };
  if (solid >= 0 && !pen.thick) {
    // The common slice: its rows have no gap between outline and inside.
    const auto paint = [&](int64_t y, auto with_sector, const SectorRow& part) {
      const int64_t d = y < cy ? cy - y : y - cy;
      int64_t lo, hi;
      outline.row(d, lo, hi);
      if (hi < 0) return;
      paint_thin_solid_row<with_sector>(pixels + static_cast<size_t>(y) * stride, cx, lo, hi, fill,
                                        color, sector, part, row_clip);
    };
    for_each_row(sector, cy, y0, y1, scratch.wedge, paint);
  } else if (solid >= 0) {
    paint_all(std::true_type{});
  } else {
    paint_all(std::false_type{});
  }
}

}  // namespace brix::gfx
