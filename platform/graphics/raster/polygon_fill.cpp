#include "platform/graphics/raster/polygon_fill.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/graphics/raster/edge_crossing.h"

// A row's spans come from the whole pixels either side of each crossing: floor f and ceiling
// c. A pixel x lies right of a crossing exactly when f < x and on or right of it exactly when
// c <= x, so the pixels filled depend only on those integers. Sorting the crossings by
// exact position sorts the f's and the c's alike, and crossings with equal f and c are
// interchangeable: the spans [c(2k), f(2k+1)] of the separately sorted c's and f's are the
// spans of the exactly sorted crossings, with no rational comparison and no care for where
// edges cross.

namespace brix::gfx {
namespace {

// Spans of one row, cut to the clip's columns; Solid spans are one memset.
template <bool Solid>
struct RowSpans {
  const Brush& brush;
  uint8_t color;
  int64_t x0, x1;

  void fill(uint8_t* row, int64_t y, int64_t c, int64_t f) const {
    const int64_t lo = std::max(c, x0), hi = std::min(f, x1);
    if (lo > hi) return;
    if constexpr (Solid) {
      std::memset(row + lo, color, static_cast<size_t>(hi - lo + 1));
    } else {
      fill_row_span(row, static_cast<int>(y), static_cast<int>(lo), static_cast<int>(hi), brush);
    }
  }
};

inline void order(int64_t& a, int64_t& b) {
  const int64_t lo = std::min(a, b);
  b = std::max(a, b);
  a = lo;
}

// Rows [y, end) with two active edges, kept in locals.
template <typename Crossing, typename Spans>
void fill_band_of_two(Crossing* active, int64_t y, int64_t end, uint8_t* row, size_t stride,
                      const Spans& spans) {
  Crossing a = active[0], b = active[1];
  for (;;) {
    spans.fill(row, y, std::min(a.ceil_x(), b.ceil_x()), std::max(a.floor_x(), b.floor_x()));
    if (++y == end) break;
    a.advance();
    b.advance();
    row += stride;
  }
  active[0] = a;
  active[1] = b;
}

// Rows [y, end) with four active edges: a sorting network over the c's and over the f's.
template <typename Crossing, typename Spans>
void fill_band_of_four(Crossing* active, int64_t y, int64_t end, uint8_t* row, size_t stride,
                       const Spans& spans) {
  Crossing e0 = active[0], e1 = active[1], e2 = active[2], e3 = active[3];
  for (;;) {
    int64_t c0 = e0.ceil_x(), c1 = e1.ceil_x(), c2 = e2.ceil_x(), c3 = e3.ceil_x();
    int64_t f0 = e0.floor_x(), f1 = e1.floor_x(), f2 = e2.floor_x(), f3 = e3.floor_x();
    order(c0, c1), order(c2, c3), order(c0, c2), order(c1, c3), order(c1, c2);
    order(f0, f1), order(f2, f3), order(f0, f2), order(f1, f3), order(f1, f2);
    spans.fill(row, y, c0, f1);
    spans.fill(row, y, c2, f3);
    if (++y == end) break;
    e0.advance(), e1.advance(), e2.advance(), e3.advance();
    row += stride;
  }
  active[0] = e0, active[1] = e1, active[2] = e2, active[3] = e3;
}

// Any number of active edges, kept sorted by f + c (which orders them as f and c both do);
// they stay nearly sorted from row to row, so insertion sort costs about a comparison each.
template <typename Crossing, typename Spans>
void fill_band_of_any(Crossing* active, size_t n, int64_t y, int64_t end, uint8_t* row,
                      size_t stride, const Spans& spans) {
  const auto key = [](const Crossing& e) { return e.floor_x() + e.ceil_x(); };
  for (;;) {
    for (size_t i = 1; i < n; ++i) {
      for (size_t j = i; j > 0 && key(active[j]) < key(active[j - 1]); --j) {
        std::swap(active[j], active[j - 1]);
      }
    }
    for (size_t i = 0; i + 1 < n; i += 2) {
      spans.fill(row, y, active[i].ceil_x(), active[i + 1].floor_x());
    }
    if (++y == end) break;
    for (size_t i = 0; i < n; ++i) active[i].advance();
    row += stride;
  }
}

// Past this many active edges, keeping them sorted from row to row costs a swap for every
// pair of edges that cross; marking columns costs only a pass over the row.
constexpr size_t kMaxSortedEdges = 64;

// Rows [y, end) with many active edges, in no order. Each crossing marks the column of its
// floor f: a pixel x lies right of a crossing exactly when f < x, so the parity of the marks
// left of x is that of the crossings left of it, and a crossing on x itself (f = c = x)
// fills x too. Floors left of the clip count in the column before it, floors right of it
// nowhere.
template <typename Crossing, typename Spans>
void fill_band_of_many(Crossing* active, size_t n, int64_t y, int64_t end, uint8_t* row,
                       size_t stride, const Spans& spans, std::vector<uint8_t>& marks) {
  constexpr uint8_t kParity = 1, kOn = 2;
  const int64_t before = spans.x0 - 1, last = spans.x1;  // marks[0] is column `before`
  marks.assign(static_cast<size_t>(last - before + 1), 0);
  for (;;) {
    for (size_t i = 0; i < n; ++i) {
      const int64_t f = active[i].floor_x();
      marks[static_cast<size_t>(std::clamp(f, before, last) - before)] ^= kParity;
      if (f > before && f <= last && active[i].ceil_x() == f)
        marks[static_cast<size_t>(f - before)] |= kOn;
    }
    uint8_t parity = 0;
    int64_t run = -1;  // first column of the run being filled
    for (int64_t x = spans.x0; x <= last; ++x) {
      const size_t k = static_cast<size_t>(x - before);
      parity ^= marks[k - 1] & kParity;
      marks[k - 1] = 0;
      const bool filled = (parity | (marks[k] & kOn)) != 0;
      if (filled && run < 0) {
        run = x;
      } else if (!filled && run >= 0) {
        spans.fill(row, y, run, x - 1);
        run = -1;
      }
    }
    marks[static_cast<size_t>(last - before)] = 0;
    if (run >= 0) spans.fill(row, y, run, last);
    if (++y == end) break;
    for (size_t i = 0; i < n; ++i) active[i].advance();
    row += stride;
  }
}

// Rows [y, y_end] of the edges, sorted by top. Between two events (an edge starting or
// ending) the active set stays the same; each band runs with its count fixed.
template <typename Crossing, typename Spans>
void fill_edges(Surface& surf, const std::vector<PolygonEdge>& edges, int64_t y, int64_t y_end,
                const Spans& spans, std::vector<Crossing>& active, std::vector<uint8_t>& marks) {
  active.clear();
  const size_t stride = static_cast<size_t>(surf.width);
  size_t next = 0;
  while (y <= y_end) {
    std::erase_if(active, [y](const Crossing& a) { return a.y_bottom <= y; });
    for (; next < edges.size() && edges[next].y_top <= y; ++next) {
      if (edges[next].y_bottom > y) active.push_back(Crossing::start(edges[next], y));
    }
    int64_t event = next < edges.size() ? edges[next].y_top : y_end + 1;
    for (const Crossing& a : active) event = std::min(event, a.y_bottom);
    event = std::min(event, y_end + 1);
    uint8_t* row = surf.row(static_cast<int>(y));
    if (active.size() == 2) {
      fill_band_of_two(active.data(), y, event, row, stride, spans);
    } else if (active.size() == 4) {
      fill_band_of_four(active.data(), y, event, row, stride, spans);
    } else if (active.size() <= kMaxSortedEdges) {
      fill_band_of_any(active.data(), active.size(), y, event, row, stride, spans);
    } else {
      fill_band_of_many(active.data(), active.size(), y, event, row, stride, spans, marks);
    }
    y = event;
    if (y <= y_end) {
      for (Crossing& a : active) a.advance();
    }
  }
}

template <typename Spans>
void fill_edges_with(Surface& surf, PolygonScratch& scratch, bool fixed_point, int64_t y,
                     int64_t y_end, const Spans& spans) {
  if (fixed_point) {
    fill_edges(surf, scratch.edges, y, y_end, spans, scratch.fixed, scratch.column_marks);
  } else {
    fill_edges(surf, scratch.edges, y, y_end, spans, scratch.exact, scratch.column_marks);
  }
}

}  // namespace

void fill_polygon_even_odd(std::span<const ScreenPoint> points, const Brush& brush,
                           const Canvas& canvas, PolygonScratch& scratch) {
  const ClipRect& clip = canvas.clip;
  if (clip.empty() || points.size() < 3) return;
  std::vector<PolygonEdge>& edges = scratch.edges;
  edges.clear();
  bool fixed_point = true;
  for (size_t i = 0; i < points.size(); ++i) {
    ScreenPoint a = points[i], b = points[(i + 1) % points.size()];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    if (b.y <= clip.y0 || a.y > clip.y1) continue;
    edges.push_back({a.x, a.y, b.y, b.x - a.x});
    fixed_point = fixed_point && FixedCrossing::fits(edges.back());
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(),
            [](const PolygonEdge& l, const PolygonEdge& r) { return l.y_top < r.y_top; });
  int64_t y_end = clip.y0;
  for (const PolygonEdge& e : edges) y_end = std::max(y_end, e.y_bottom - 1);
  y_end = std::min<int64_t>(y_end, clip.y1);
  const int64_t y = std::max<int64_t>(clip.y0, edges.front().y_top);
  const int color = solid_color(brush);
  if (color >= 0) {
    const RowSpans<true> spans{brush, static_cast<uint8_t>(color), clip.x0, clip.x1};
    fill_edges_with(canvas.surface, scratch, fixed_point, y, y_end, spans);
  } else {
    const RowSpans<false> spans{brush, 0, clip.x0, clip.x1};
    fill_edges_with(canvas.surface, scratch, fixed_point, y, y_end, spans);
  }
}

}  // namespace brix::gfx
