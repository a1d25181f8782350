#include "platform/graphics/raster/round_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/raster/ellipse_profile.h"
#include "platform/graphics/raster/write_mode.h"

namespace brix::gfx {
namespace {

// Calls out(x0, x1) for the screen columns of [cx + lo, cx + hi] that lie in the clip and,
// if given, in the sector on the row at height up above the centre.
template <typename Out>
void emit_run(int64_t cx, int64_t lo, int64_t hi, int64_t up, const AngleSector* sector,
              const ClipRect& clip, Out out) {
  const int64_t xmin = std::max<int64_t>(lo, clip.x0 - cx);
  const int64_t xmax = std::min<int64_t>(hi, clip.x1 - cx);
  if (xmin > xmax) return;
  if (sector == nullptr) {
    out(static_cast<int>(cx + xmin), static_cast<int>(cx + xmax));
    return;
  }
  ColumnRange ranges[2];
  const int n = sector->row_ranges(up, xmin, xmax, ranges);
  for (int i = 0; i < n; ++i) {
    out(static_cast<int>(cx + ranges[i].lo), static_cast<int>(cx + ranges[i].hi));
  }
}

// The rows of the clip within reach of the centre.
bool clipped_rows(const EllipseShape& e, int64_t reach, const ClipRect& clip, int64_t& y0,
                  int64_t& y1) {
  if (clip.empty() || reach < 0) return false;
  y0 = std::max<int64_t>(clip.y0, e.centre.y - reach);
  y1 = std::min<int64_t>(clip.y1, e.centre.y + reach);
  return y0 <= y1;
}

// The row offsets |y - cy| that rows y0..y1 take.
void offset_range(int64_t cy, int64_t y0, int64_t y1, int64_t& d_lo, int64_t& d_hi) {
  const int64_t a = y0 < cy ? cy - y0 : y0 - cy, b = y1 < cy ? cy - y1 : y1 - cy;
  d_lo = (y0 <= cy && cy <= y1) ? 0 : std::min(a, b);
  d_hi = std::max(a, b);
}

}  // namespace

void stroke_ellipse(const EllipseShape& e, const AngleSector* sector, const Pen& pen,
                    const Canvas& canvas) {
  const ClipRect& clip = canvas.clip;
  const CurveBand band(e.rx, e.ry, pen.thick);
  int64_t y0, y1;
  if (!clipped_rows(e, band.reach(), clip, y0, y1)) return;
  int64_t d_lo, d_hi;
  offset_range(e.centre.y, y0, y1, d_lo, d_hi);
  const std::vector<CurveBand::Row> rows = band.rows(d_lo, d_hi);
  Surface& surf = canvas.surface;
  for (int64_t y = y0; y <= y1; ++y) {
    const int64_t d = y < e.centre.y ? e.centre.y - y : y - e.centre.y;
    const auto [lo, hi] = rows[static_cast<size_t>(d - d_lo)];
    if (hi < 0) continue;
    uint8_t* row = surf.row(static_cast<int>(y));
    auto out = [&](int x0, int x1) { write_run(row, x0, x1, pen.color, WriteMode::Copy); };
    const int64_t up = e.centre.y - y;
    if (lo == 0) {
      emit_run(e.centre.x, -hi, hi, up, sector, clip, out);
    } else {
      emit_run(e.centre.x, -hi, -lo, up, sector, clip, out);
      emit_run(e.centre.x, lo, hi, up, sector, clip, out);
    }
  }
}

void fill_ellipse(const EllipseShape& e, const AngleSector* sector, const Brush& brush,
                  const Canvas& canvas) {
  const ClipRect& clip = canvas.clip;
  const EllipseProfile profile(e.rx, e.ry);
  int64_t y0, y1;
  if (!clipped_rows(e, profile.ry(), clip, y0, y1)) return;
  int64_t d_lo, d_hi;
  offset_range(e.centre.y, y0, y1, d_lo, d_hi);
  const std::vector<int64_t> widths = profile.half_widths(d_lo, d_hi);
  for (int64_t y = y0; y <= y1; ++y) {
    const int64_t d = y < e.centre.y ? e.centre.y - y : y - e.centre.y;
    const int64_t w = widths[static_cast<size_t>(d - d_lo)];
    if (w < 0) continue;
    const int row = static_cast<int>(y);
    emit_run(e.centre.x, -w, w, e.centre.y - y, sector, clip,
             [&](int x0, int x1) { fill_span(canvas.surface, row, x0, x1, brush); });
  }
}

ScreenPoint ellipse_point(const EllipseShape& e, int64_t degrees) {
  double c, s;
  unit_direction(degrees, c, s);
  return {e.centre.x + std::llround(c * static_cast<double>(e.rx)),
          e.centre.y - std::llround(s * static_cast<double>(e.ry))};
}

}  // namespace brix::gfx
