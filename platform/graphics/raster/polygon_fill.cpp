#include "polygon_fill.h"

#include <algorithm>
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
  int64_t whole, rem, den;
  int64_t step_whole, step_rem;

  double key() const { return static_cast<double>(whole) + static_cast<double>(rem) / den; }
  int64_t ceil_x() const { return whole + (rem > 0 ? 1 : 0); }
  void advance() {
    whole += step_whole;
    rem += step_rem;
    if (rem >= den) {
      rem -= den;
      ++whole;
    }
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

struct Crossing {
  double key;
  int64_t ceil_x, floor_x;
};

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
  std::vector<Crossing> crossings;
  size_t next = 0;
  for (int64_t y = std::max<int64_t>(clip.y0, edges.front().y_top); y <= y_end; ++y) {
    std::erase_if(active, [y](const ActiveEdge& a) { return a.y_bottom <= y; });
    for (ActiveEdge& a : active) a.advance();
    for (; next < edges.size() && edges[next].y_top <= y; ++next) {
      if (edges[next].y_bottom > y) active.push_back(start_edge(edges[next], y));
    }
    crossings.clear();
    for (const ActiveEdge& a : active) crossings.push_back({a.key(), a.ceil_x(), a.whole});
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& l, const Crossing& r) { return l.key < r.key; });
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int64_t x0 = std::max<int64_t>(crossings[i].ceil_x, clip.x0);
      const int64_t x1 = std::min<int64_t>(crossings[i + 1].floor_x, clip.x1);
      if (x0 <= x1)
        fill_span(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1), brush);
    }
  }
}

}  // namespace brix::gfx
