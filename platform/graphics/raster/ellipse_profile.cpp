#include "platform/graphics/raster/ellipse_profile.h"

#include <algorithm>
#include <cmath>

namespace brix::gfx {
namespace {

// Rows d1 down to d0.
template <typename Int>
void step_rows(int64_t rx, int64_t ry, int64_t d0, int64_t d1, int64_t* out) {
  HalfWidthStepper<Int> rows(rx, ry, d1);
  for (int64_t d = d1;; --d) {
    out[d - d0] = rows.width();
    if (d == d0) return;
    rows.step_in();
  }
}

// Rows 0..r of a circle (r <= kMaxNarrowRadius), without a branch to guess per row. The rule
// is its own mirror image across the diagonal, so row d's half width is column d's top; the
// walk from the top of the circle down to the diagonal finds the tops of the columns x that
// reach row x, each at most a row below the one before, and every row above the diagonal
// takes the last column that reaches it (the two meet only on the diagonal, with one value).
void circle_half_widths(int64_t r, int64_t* out) {
  // The rule with A = B = 2r + 1 is x² + y² <= r(r + 1); err is x² + y² - r(r + 1).
  int64_t x = 0, y = r, err = -r;
  while (x <= y) {
    out[y] = x;
    out[x] = y;
    ++x;
    err += 2 * x - 1;
    const int64_t lower = -int64_t{err > 0};  // all ones when the top moves down a row
    err -= lower & (2 * y - 1);
    y += lower;
  }
}

}  // namespace

void ellipse_half_widths(int64_t rx, int64_t ry, int64_t d0, int64_t d1,
                         std::vector<int64_t>& out) {
  out.resize(static_cast<size_t>(d1 - d0 + 1));
  const int64_t last = rx < 0 || ry < 0 ? d0 - 1 : std::min(d1, ry);  // rows beyond ry miss
  for (int64_t d = std::max(d0, last + 1); d <= d1; ++d) out[static_cast<size_t>(d - d0)] = -1;
  if (last < d0) return;
  constexpr int64_t kWide = (int64_t{1} << 30) - 1;  // A, B < 2^31: A²B² < 2^124
  if (rx == ry && d0 == 0 && last == ry && rx <= kMaxNarrowRadius) {
    circle_half_widths(rx, out.data());
  } else if (rx <= kMaxNarrowRadius && ry <= kMaxNarrowRadius) {
    step_rows<int64_t>(rx, ry, d0, last, out.data());
  } else if (rx <= kWide && ry <= kWide) {
    step_rows<__int128>(rx, ry, d0, last, out.data());
  } else {
    // Beyond any screen: the guess itself, which agrees with the exact rule wherever it has
    // been compared (all radii to 700, and samples up to 2^30).
    for (int64_t d = d0; d <= last; ++d)
      out[static_cast<size_t>(d - d0)] = estimate_half_width(rx, ry, d);
  }
}

}  // namespace brix::gfx
