/*
 * Sets up both steppers at an arbitrary row by splitting the distance moved, and the step per row,
 * into a floored whole part and a non-negative remainder over the edge's height.
 */
#include "platform/graphics/raster/edge_crossing.h"

#include "platform/graphics/raster/wide_math.h"

namespace brix::gfx {
namespace {

// d > 0.
int64_t floor_div64(int64_t n, int64_t d) {
  const int64_t q = n / d;
  // Division truncates towards zero, so negative inexact quotients drop by one: -7 / 2 gives -4.
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

// n >= 0, d > 0.
int64_t ceil_div_nonnegative(int64_t n, int64_t d) {
  return (n + d - 1) / d;
}

}  // namespace

ExactCrossing ExactCrossing::start(const PolygonEdge& e, int64_t y) {
  ExactCrossing a{};
  a.y_bottom = e.y_bottom;
  a.den = e.y_bottom - e.y_top;
  a.step_whole = static_cast<int64_t>(floor_div(e.dx, a.den));
  // Lies in 0..den-1, so advance() never carries more than one pixel.
  a.step_rem = e.dx - a.step_whole * a.den;
  const Wide total = Wide{y - e.y_top} * e.dx;
  const Wide q = floor_div(total, a.den);
  // From x_top 10 with dx -7 over 3 rows, row 2 has total -14, q -5, rem 1: x is 5 + 1/3.
  a.whole = e.x_top + static_cast<int64_t>(q);
  a.rem = static_cast<int64_t>(total - q * a.den);
  return a;
}

FixedCrossing FixedCrossing::start(const PolygonEdge& e, int64_t y) {
  // With den <= 2^16 and |dx| <= 2^30 every product below fits in 63 bits.
  const int64_t den = e.y_bottom - e.y_top;
  const int64_t one = int64_t{1} << kFractionBits;
  const int64_t moved = (y - e.y_top) * e.dx;
  const int64_t moved_whole = floor_div64(moved, den);
  const int64_t moved_rem = moved - moved_whole * den;
  const int64_t step_whole = floor_div64(e.dx, den);
  const int64_t step_rem = e.dx - step_whole * den;
  FixedCrossing a{};
  a.y_bottom = e.y_bottom;
  a.acc = (e.x_top + moved_whole) * one + ceil_div_nonnegative(moved_rem * one, den);
  a.step = step_whole * one + ceil_div_nonnegative(step_rem * one, den);
  // With den 4 the bias is 0.75: 5.25 reaches 6, while 5 stays 5.
  a.ceil_bias = ceil_div_nonnegative((den - 1) * one, den);
  return a;
}

}  // namespace brix::gfx
