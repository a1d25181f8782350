// Where a polygon edge crosses each row, stepped row by row, as the whole pixels on either
// side of the crossing. Two steppers give the same answers: an exact one for any edge and a
// cheaper fixed-point one for the edges that screen-sized input produces.
#pragma once

#include <cstdint>

namespace brix::gfx {

// An edge from (x_top, y_top) down to row y_bottom, x_top + dx there; y_top < y_bottom.
struct PolygonEdge {
  int64_t x_top, y_top, y_bottom, dx;
};

// The crossing x = whole + rem / den, exactly.
struct ExactCrossing {
  int64_t y_bottom;
  int64_t whole, rem, den;  // 0 <= rem < den
  int64_t step_whole, step_rem;

  // The crossing of row y, y_top <= y < y_bottom.
  static ExactCrossing start(const PolygonEdge& e, int64_t y);
  int64_t floor_x() const { return whole; }
  int64_t ceil_x() const { return whole + (rem > 0 ? 1 : 0); }
  void advance() {  // branch-free: the carry pattern of a slope predicts badly
    rem += step_rem;
    const bool carry = rem >= den;
    rem -= carry ? den : 0;
    whole += step_whole + (carry ? 1 : 0);
  }
};

// The crossing in 32.32 fixed point, every rounding upwards. The error after the at most
// den - 1 steps of an edge stays below (den + 1) / 2^32 <= 1 / den, smaller than the gap from
// any crossing to the next whole pixel it does not reach, so floor and ceiling are exact.
struct FixedCrossing {
  static constexpr int kFractionBits = 32;
  static constexpr int64_t kMaxDen = 65535;              // den * (den + 1) <= 2^32
  static constexpr int64_t kMaxAbsX = int64_t{1} << 29;  // keeps x * 2^32 and the step in range

  int64_t y_bottom;
  int64_t acc, step;  // crossing x * 2^32, rounded up
  int64_t ceil_bias;  // (den - 1) / den * 2^32, rounded up: floor(x + bias) = ceil(x)

  // True when the edge is short and near enough for the error bound and for 64 bits.
  static bool fits(const PolygonEdge& e) {
    const int64_t x_bottom = e.x_top + e.dx;
    return e.y_bottom - e.y_top <= kMaxDen && e.x_top >= -kMaxAbsX && e.x_top <= kMaxAbsX &&
           x_bottom >= -kMaxAbsX && x_bottom <= kMaxAbsX;
  }
  // The crossing of row y, y_top <= y < y_bottom; the edge must fit.
  static FixedCrossing start(const PolygonEdge& e, int64_t y);
  int64_t floor_x() const { return acc >> kFractionBits; }
  int64_t ceil_x() const { return (acc + ceil_bias) >> kFractionBits; }
  void advance() { acc += step; }
};

}  // namespace brix::gfx
