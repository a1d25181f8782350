#include "polygon_fill.h"

#include <algorithm>
#include <array>
#include <vector>

#include "wide_math.h"

namespace brix::gfx {
namespace {

struct Edge {
  int64_t x_top, y_top, y_bottom;  // y_top < y_bottom
  int64_t dx;
};

// An edge crossing the current row at x = whole + rem / den exactly, stepped row by row.
struct ActiveEdge {
  int64_t y_bottom;
  int64_t whole, rem, den;  // 0 <= rem < den
  int64_t step_whole, step_rem;

  int64_t ceil_x() const { return whole + (rem > 0 ? 1 : 0); }
  void advance() {  // branch-free: the carry pattern of a slope predicts badly
    rem += step_rem;
    const bool carry = rem >= den;
    rem -= carry ? den : 0;
    whole += step_whole + (carry ? 1 : 0);
  }
  friend bool operator<(const ActiveEdge& a, const ActiveEdge& b) {
    if (a.whole != b.whole) return a.whole < b.whole;
    return Wide{a.rem} * b.den < Wide{b.rem} * a.den;
  }
};

ActiveEdge start_edge(const Edge& e, int64_t y) {
  ActiveEdge a{};
  a.y_bottom = e.y_bottom;
  a.den = e.y_bottom - e.y_top;
  a.step_whole = static_cast<int64_t>(floor_div(e.dx, a.den));
  a.step_rem = e.dx - a.step_whole * a.den;
  const Wide total = Wide{y - e.y_top} * e.dx;
  const Wide q = floor_div(total, a.den);
  a.whole = e.x_top + static_cast<int64_t>(q);
  a.rem = static_cast<int64_t>(total - q * a.den);
  return a;
}

// The active edges stay nearly sorted from row to row: insertion sort costs about one
// comparison per edge.
template <typename Edges>
void sort_crossings(Edges& active) {
  for (size_t i = 1; i < active.size(); ++i) {
    for (size_t j = i; j > 0 && active[j] < active[j - 1]; --j) std::swap(active[j], active[j - 1]);
  }
}

// Fills the spans of one row between sorted crossings.
template <typename Edges>
void fill_row(uint8_t* row, int64_t y, const Edges& edges, size_t n, const Brush& brush,
              const ClipRect& clip) {
  for (size_t i = 0; i + 1 < n; i += 2) {
    const int64_t x0 = std::max<int64_t>(edges[i].ceil_x(), clip.x0);
    const int64_t x1 = std::min<int64_t>(edges[i + 1].whole, clip.x1);
    if (x0 <= x1) {
      fill_row_span(row, static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1), brush);
    }
  }
}

// Rows [y, end) with exactly N active edges, kept in locals.
template <size_t N>
void fill_band_of(std::vector<ActiveEdge>& active, int64_t y, int64_t end, uint8_t* row,
                  size_t stride, const Brush& brush, const ClipRect& clip) {
  std::array<ActiveEdge, N> e;
  std::copy(active.begin(), active.end(), e.begin());
  for (;;) {
    sort_crossings(e);
    fill_row(row, y, e, N, brush, clip);
    if (++y == end) break;
    for (ActiveEdge& a : e) a.advance();
    row += stride;
  }
  std::copy(e.begin(), e.end(), active.begin());
}

// Fills rows [y, end), between two events: the active edges stay the same, only their order
// can change. The common counts, two and four, run in locals.
void fill_band(std::vector<ActiveEdge>& active, int64_t y, int64_t end, const Brush& brush,
               const ClipRect& clip) {
  Surface& surf = state().surface;
  uint8_t* row = surf.row(static_cast<int>(y));
  const size_t stride = static_cast<size_t>(surf.width);
  switch (active.size()) {
    case 2:
      return fill_band_of<2>(active, y, end, row, stride, brush, clip);
    case 4:
      return fill_band_of<4>(active, y, end, row, stride, brush, clip);
    default:
      break;
  }
  for (;;) {
    sort_crossings(active);
    fill_row(row, y, active, active.size(), brush, clip);
    if (++y == end) break;
    for (ActiveEdge& a : active) a.advance();
    row += stride;
  }
}

}  // namespace

void fill_polygon_even_odd(std::span<const ScreenPoint> points, const Brush& brush,
                           const ClipRect& clip) {
  if (clip.empty() || points.size() < 3) return;
  std::vector<Edge> edges;
  edges.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    ScreenPoint a = points[i], b = points[(i + 1) % points.size()];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    if (b.y <= clip.y0 || a.y > clip.y1) continue;
    edges.push_back({a.x, a.y, b.y, b.x - a.x});
  }
  if (edges.empty()) return;
  std::sort(edges.begin(), edges.end(),
            [](const Edge& l, const Edge& r) { return l.y_top < r.y_top; });
  int64_t y_end = clip.y0;
  for (const Edge& e : edges) y_end = std::max(y_end, e.y_bottom - 1);
  y_end = std::min<int64_t>(y_end, clip.y1);

  std::vector<ActiveEdge> active;
  size_t next = 0;
  int64_t y = std::max<int64_t>(clip.y0, edges.front().y_top);
  while (y <= y_end) {
    // Edges start and end only at events; between them the set stays and only its order
    // can change where edges cross.
    std::erase_if(active, [y](const ActiveEdge& a) { return a.y_bottom <= y; });
    for (; next < edges.size() && edges[next].y_top <= y; ++next) {
      if (edges[next].y_bottom > y) active.push_back(start_edge(edges[next], y));
    }
    int64_t event = next < edges.size() ? edges[next].y_top : y_end + 1;
    for (const ActiveEdge& a : active) event = std::min(event, a.y_bottom);
    event = std::min(event, y_end + 1);
    fill_band(active, y, event, brush, clip);
    y = event;
    if (y <= y_end) {
      for (ActiveEdge& a : active) a.advance();
    }
  }
}

}  // namespace brix::gfx
