// The one curve generator: an axis-aligned ellipse described row by row. Outlines, arcs,
// filled ellipses and pie slices all take their pixels from it, so their edges agree.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace brix::gfx {

// Pixel (x, d), d rows from the centre, lies inside the ellipse of radii rx, ry when it lies
// within the ellipse grown by half a pixel: 4x²B² + 4d²A² <= A²B², A = 2rx + 1, B = 2ry + 1.
// Writes, for every row offset d in [d0, d1] (0 <= d0 <= d1), the largest x inside, or -1
// when the row misses the ellipse, into out[d - d0]. Exact, by midpoint stepping from row to
// row; negative radii describe nothing.
void ellipse_half_widths(int64_t rx, int64_t ry, int64_t d0, int64_t d1, std::vector<int64_t>& out);

// A close guess of row d's half width (0 <= d <= ry), which the exact rule then corrects.
inline int64_t estimate_half_width(int64_t rx, int64_t ry, int64_t d) {
  const double t = static_cast<double>(d) / (static_cast<double>(ry) + 0.5);
  return static_cast<int64_t>((static_cast<double>(rx) + 0.5) *
                              std::sqrt(std::max(0.0, 1 - t * t)));
}

// The half widths of rows d, d - 1, ... 0 (0 <= d <= ry, rx >= 0), each row's stepped up from
// the one before by the rule above. Int must hold A²B² with room to spare.
template <typename Int>
class HalfWidthStepper {
 public:
  HalfWidthStepper(int64_t rx, int64_t ry, int64_t d) : d_(d) {
    const Int a = 2 * Int{rx} + 1, b = 2 * Int{ry} + 1;
    a4_ = 4 * a * a;
    b4_ = 4 * b * b;
    budget_ = a * a * b * b - a4_ * Int{d} * Int{d};  // what row d leaves for 4x²B²
    x_ = estimate_half_width(rx, ry, d);
    while (x_ > 0 && b4_ * Int{x_} * Int{x_} > budget_) --x_;
    next_ = b4_ * Int{x_ + 1} * Int{x_ + 1};  // the cost of pixel x + 1
    widen();
  }
  int64_t width() const { return x_; }
  // Moves to the row one nearer the centre; the current row must not be row 0.
  void step_in() {
    --d_;
    budget_ += a4_ * Int{2 * d_ + 1};
    widen();
  }

 private:
  void widen() {
    while (next_ <= budget_) {
      ++x_;
      next_ += b4_ * Int{2 * x_ + 1};
    }
  }
  int64_t d_, x_ = 0;
  Int a4_ = 0, b4_ = 0, budget_ = 0, next_ = 0;
};

// Radii up to this take 64-bit steppers (A, B < 2^15: A²B² < 2^60).
constexpr int64_t kMaxNarrowRadius = (int64_t{1} << 14) - 1;

}  // namespace brix::gfx
