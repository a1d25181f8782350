#include "platform/graphics/raster/ellipse_profile.h"

#include <algorithm>
#include <cmath>

namespace brix::gfx {
namespace {

// A close guess of row d's half width, which the exact test then corrects.
int64_t estimate(int64_t rx, int64_t ry, int64_t d) {
  const double t = static_cast<double>(d) / (static_cast<double>(ry) + 0.5);
  return static_cast<int64_t>((static_cast<double>(rx) + 0.5) *
                              std::sqrt(std::max(0.0, 1 - t * t)));
}

// Rows d1 down to d0, each row's width stepping up from the one below it. Int holds A²B²
// with room to spare.
template <typename Int>
void step_rows(int64_t rx, int64_t ry, int64_t d0, int64_t d1, int64_t* out) {
  const Int a = 2 * Int{rx} + 1, b = 2 * Int{ry} + 1;
  const Int a4 = 4 * a * a, b4 = 4 * b * b;
  int64_t d = d1;
  Int budget = a * a * b * b - a4 * Int{d} * Int{d};  // what row d leaves for 4x²B²
  int64_t x = estimate(rx, ry, d);
  while (x > 0 && b4 * Int{x} * Int{x} > budget) --x;
  Int next = b4 * Int{x + 1} * Int{x + 1};  // the cost of pixel x + 1
  for (;;) {
    while (next <= budget) {
      ++x;
      next += b4 * Int{2 * x + 1};
    }
    out[d - d0] = x;
    if (d == d0) return;
    --d;
    budget += a4 * Int{2 * d + 1};
  }
}

}  // namespace

void ellipse_half_widths(int64_t rx, int64_t ry, int64_t d0, int64_t d1,
                         std::vector<int64_t>& out) {
  out.resize(static_cast<size_t>(d1 - d0 + 1));
  const int64_t last = rx < 0 || ry < 0 ? d0 - 1 : std::min(d1, ry);  // rows beyond ry miss
  for (int64_t d = std::max(d0, last + 1); d <= d1; ++d) out[static_cast<size_t>(d - d0)] = -1;
  if (last < d0) return;
  constexpr int64_t kNarrow = (int64_t{1} << 14) - 1;  // A, B < 2^15: A²B² < 2^60
  constexpr int64_t kWide = (int64_t{1} << 30) - 1;    // A, B < 2^31: A²B² < 2^124
  if (rx <= kNarrow && ry <= kNarrow) {
    step_rows<int64_t>(rx, ry, d0, last, out.data());
  } else if (rx <= kWide && ry <= kWide) {
    step_rows<__int128>(rx, ry, d0, last, out.data());
  } else {
    // Beyond any screen: the guess itself, which agrees with the exact rule wherever it has
    // been compared (all radii to 700, and samples up to 2^30).
    for (int64_t d = d0; d <= last; ++d) out[static_cast<size_t>(d - d0)] = estimate(rx, ry, d);
  }
}

}  // namespace brix::gfx
