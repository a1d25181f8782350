#include "tools/fonts/full_width_symbols.h"

#include <cmath>
#include <vector>

namespace brix::tools {
namespace {

// The rows and columns unifont's box-drawing lines take once centred in the cell: arrows put
// their shafts there, so "─→" reads as one line.
constexpr int kLineRow = 7;
constexpr int kLineColumn = 8;

class Canvas {
 public:
  void set(int x, int y) {
    if (x < 0 || x > 15 || y < 0 || y > 15) return;
    cell_[static_cast<size_t>(2 * y + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
  }
  const GbCell& cell() const { return cell_; }

 private:
  GbCell cell_{};
};

struct Point {
  double x, y;
};

bool inside_polygon(const std::vector<Point>& poly, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point& a = poly[i];
    const Point& b = poly[j];
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

// A shape given by which pixel centres lie inside it, drawn filled or as its one-pixel edge
// (the inside pixels with a neighbour outside). Shapes are centred on pixel (7, 7), the last
// row and column left for the space between characters.
template <typename Inside>
GbCell shape(Inside inside, bool filled) {
  Canvas c;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      if (!inside(px, py)) continue;
      if (filled || !inside(px - 1, py) || !inside(px + 1, py) || !inside(px, py - 1) ||
          !inside(px, py + 1))
        c.set(x, y);
    }
  return c.cell();
}

constexpr double kCentre = 7.5;

auto disc(double r) {
  return [r](double x, double y) { return std::hypot(x - kCentre, y - kCentre) <= r; };
}

GbCell bullseye() {
  const GbCell outer = shape(disc(6.8), false), inner = shape(disc(3.3), false);
  GbCell both{};
  for (size_t i = 0; i < both.size(); ++i) both[i] = outer[i] | inner[i];
  return both;
}

auto square() {
  return [](double x, double y) {
    return std::abs(x - kCentre) <= 6.5 && std::abs(y - kCentre) <= 6.5;
  };
}

auto diamond() {
  return [](double x, double y) { return std::abs(x - kCentre) + std::abs(y - kCentre) <= 7.2; };
}

auto triangle() {
  const std::vector<Point> p = {{kCentre, 0.6}, {14.6, 13.9}, {0.4, 13.9}};
  return [p](double x, double y) { return inside_polygon(p, x, y); };
}

auto star() {
  std::vector<Point> p;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? 3.0 : 7.6;
    const double a = M_PI / 2 + i * M_PI / 5;
    p.push_back({kCentre + r * std::cos(a), 8.2 - r * std::sin(a)});
  }
  return [p](double x, double y) { return inside_polygon(p, x, y); };
}

// An arrow along the line row or column, its head three pixels deep, pointing (dx, dy).
GbCell arrow(int dx, int dy) {
  Canvas c;
  for (int i = 0; i < 16; ++i) {
    const int along = dx + dy > 0 ? i : 15 - i;  // 0 at the tail's edge
    if (along == 15) continue;                   // the tip is a pixel short of the edge
    if (dx) c.set(i, kLineRow);
    if (dy) c.set(kLineColumn, i);
  }
  for (int k = 1; k <= 3; ++k) {
    const int back = dx + dy > 0 ? 14 - k : 1 + k;  // along the shaft, from the tip
    if (dx) {
      c.set(back, kLineRow - k);
      c.set(back, kLineRow + k);
    } else {
      c.set(kLineColumn - k, back);
      c.set(kLineColumn + k, back);
    }
  }
  return c.cell();
}

// Three dots across the cell at the height of the line row, as Chinese text sets "……".
GbCell ellipsis() {
  Canvas c;
  for (int x0 : {2, 7, 12})
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) c.set(x0 + dx, kLineRow + dy);
  return c.cell();
}

}  // namespace

std::optional<GbCell> full_width_symbol(char32_t cp) {
  switch (cp) {
    case 0x2192:  // →
      return arrow(1, 0);
    case 0x2190:  // ←
      return arrow(-1, 0);
    case 0x2191:  // ↑
      return arrow(0, -1);
    case 0x2193:  // ↓
      return arrow(0, 1);
    case 0x2026:  // …
      return ellipsis();
    case 0x25CB:  // ○
      return shape(disc(6.8), false);
    case 0x25CF:  // ●
      return shape(disc(6.8), true);
    case 0x25CE:  // ◎
      return bullseye();
    case 0x25A1:  // □
      return shape(square(), false);
    case 0x25A0:  // ■
      return shape(square(), true);
    case 0x25C7:  // ◇
      return shape(diamond(), false);
    case 0x25C6:  // ◆
      return shape(diamond(), true);
    case 0x25B3:  // △
      return shape(triangle(), false);
    case 0x25B2:  // ▲
      return shape(triangle(), true);
    case 0x2606:  // ☆
      return shape(star(), false);
    case 0x2605:  // ★
      return shape(star(), true);
    default:
      return std::nullopt;
  }
}

}  // namespace brix::tools
