// The plainest correct loops that draw the same pixels as the library, written straight into
// the frame: the yardsticks the library's primitives must keep up with.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "bench/graphics_raster/workloads.h"

namespace brix::bench {

inline void plain_plot(uint8_t* px, int x, int y, uint8_t color) {
  if (static_cast<unsigned>(x) < unsigned{kWidth} && static_cast<unsigned>(y) < unsigned{kHeight})
    px[static_cast<size_t>(y) * kWidth + x] = color;
}

// Bresenham's line; both ends on the screen.
inline void plain_line(uint8_t* px, int x0, int y0, int x1, int y1, uint8_t color) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    px[static_cast<size_t>(y0) * kWidth + x0] = color;
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// The midpoint rule of the library's round shapes: pixel (x, d) of an ellipse with radii rx, ry
// is inside when it lies within the ellipse grown by half a pixel, 4x²B² + 4d²A² <= A²B² with
// A = 2rx + 1, B = 2ry + 1. Calls row(d, lo, hi) for d = ry down to 0: hi is the widest inside
// pixel of row d, lo..hi the outline (inside pixels whose outer neighbour in the row, or in the
// next row out, is outside).
template <typename Row>
inline void plain_midpoint_rows(int rx, int ry, Row row) {
  const int64_t a = 2 * int64_t{rx} + 1, b = 2 * int64_t{ry} + 1;
  const int64_t limit = a * a * b * b, a2 = 4 * a * a, b2 = 4 * b * b;
  int x = 0, outer = -1;
  for (int d = ry; d >= 0; --d) {
    while (b2 * (x + 1) * (x + 1) + a2 * d * d <= limit) ++x;
    row(d, std::min(outer + 1, x), x);
    outer = x;
  }
}

// The outline pixels lo..hi of row d, mirrored into the four quadrants.
inline void plain_outline_row(uint8_t* px, int cx, int cy, int d, int lo, int hi, uint8_t color) {
  for (int i = lo; i <= hi; ++i) {
    plain_plot(px, cx + i, cy + d, color);
    plain_plot(px, cx - i, cy + d, color);
    plain_plot(px, cx + i, cy - d, color);
    plain_plot(px, cx - i, cy - d, color);
  }
}

// The same rule for a circle, x² + y² <= r(r + 1), stepped the eight-way midpoint way: down the
// octant from the top to the diagonal, each column's top at most a row below the one before,
// and the seven mirror images.
inline void plain_circle(uint8_t* px, int cx, int cy, int r, uint8_t color) {
  const int64_t limit = int64_t{r} * (r + 1);
  for (int x = 0, y = r; x <= y;) {
    plain_plot(px, cx + x, cy + y, color), plain_plot(px, cx - x, cy + y, color);
    plain_plot(px, cx + x, cy - y, color), plain_plot(px, cx - x, cy - y, color);
    plain_plot(px, cx + y, cy + x, color), plain_plot(px, cx - y, cy + x, color);
    plain_plot(px, cx + y, cy - x, color), plain_plot(px, cx - y, cy - x, color);
    ++x;
    if (int64_t{x} * x + int64_t{y} * y > limit) --y;
  }
}

inline void plain_span(uint8_t* px, int y, int x0, int x1, uint8_t color) {
  if (y < 0 || y >= kHeight) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, kWidth - 1);
  if (x0 <= x1) std::memset(px + static_cast<size_t>(y) * kWidth + x0, color, x1 - x0 + 1);
}

// The inside filled, then the outline over it.
inline void plain_fillellipse(uint8_t* px, int cx, int cy, int rx, int ry, uint8_t fill,
                              uint8_t pen) {
  plain_midpoint_rows(rx, ry, [&](int d, int lo, int hi) {
    plain_span(px, cy - d, cx - hi, cx + hi, fill);
    plain_span(px, cy + d, cx - hi, cx + hi, fill);
    plain_outline_row(px, cx, cy, d, lo, hi, pen);
  });
}

}  // namespace brix::bench
