#include "platform/graphics/raster/angle_sector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brix::gfx {
namespace {

int64_t mod360(int64_t a) {
  return ((a % 360) + 360) % 360;
}

// The x values of one row inside a half-plane through the centre: all, none, x <= bound or
// x >= bound.
struct HalfRow {
  enum Kind { All, None, AtMost, AtLeast } kind;
  double bound;
};

// { x : a * y - b * x >= 0 }
HalfRow half_row(double a, double b, int64_t y) {
  const double ay = a * static_cast<double>(y);
  if (b == 0) return {ay >= 0 ? HalfRow::All : HalfRow::None, 0};
  return {b > 0 ? HalfRow::AtMost : HalfRow::AtLeast, ay / b};
}

// The half-row as a column range within [xmin, xmax]; false when empty.
bool to_range(const HalfRow& h, int64_t xmin, int64_t xmax, ColumnRange& r) {
  r = {xmin, xmax};
  constexpr double kSlack = 1e-9;  // keeps pixels that sit exactly on an edge ray
  const double lo = static_cast<double>(xmin) - 1, hi = static_cast<double>(xmax) + 1;
  switch (h.kind) {
    case HalfRow::All:
      break;
    case HalfRow::None:
      return false;
    case HalfRow::AtMost:
      r.hi = std::min(xmax, static_cast<int64_t>(std::floor(
                                std::clamp(h.bound + kSlack * (1 + std::fabs(h.bound)), lo, hi))));
      break;
    case HalfRow::AtLeast:
      r.lo = std::max(xmin, static_cast<int64_t>(std::ceil(
                                std::clamp(h.bound - kSlack * (1 + std::fabs(h.bound)), lo, hi))));
      break;
  }
  return r.lo <= r.hi;
}

}  // namespace

ArcAngles normalize_angles(int start, int end) {
  ArcAngles a;
  if (int64_t{end} - start >= 360) {
    a.whole = true;
    a.end = 360;
    return a;
  }
  a.start = mod360(start);
  a.end = mod360(end);
  if (a.end < a.start) a.end += 360;
  return a;
}

void unit_direction(int64_t degrees, double& c, double& s) {
  switch (mod360(degrees)) {
    case 0:
      c = 1, s = 0;
      return;
    case 90:
      c = 0, s = 1;
      return;
    case 180:
      c = -1, s = 0;
      return;
    case 270:
      c = 0, s = -1;
      return;
    default:
      break;
  }
  const double r = static_cast<double>(mod360(degrees)) * std::numbers::pi / 180.0;
  c = std::cos(r);
  s = std::sin(r);
}

AngleSector::AngleSector(const ArcAngles& angles, int64_t rx, int64_t ry)
    : whole_(angles.whole), reflex_(angles.end - angles.start > 180) {
  double c, s;
  unit_direction(angles.start, c, s);
  sx_ = c * static_cast<double>(rx), sy_ = s * static_cast<double>(ry);
  unit_direction(angles.end, c, s);
  ex_ = c * static_cast<double>(rx), ey_ = s * static_cast<double>(ry);
}

int AngleSector::row_ranges(int64_t y, int64_t xmin, int64_t xmax, ColumnRange out[2]) const {
  if (xmin > xmax) return 0;
  if (whole_) {
    out[0] = {xmin, xmax};
    return 1;
  }
  // Counter-clockwise of the start ray: sx*y - sy*x >= 0; clockwise of the end ray:
  // x*ey - y*ex >= 0, that is (-ex)*y - (-ey)*x >= 0.
  ColumnRange a, b;
  const bool has_a = to_range(half_row(sx_, sy_, y), xmin, xmax, a);
  const bool has_b = to_range(half_row(-ex_, -ey_, y), xmin, xmax, b);
  if (!reflex_) {
    if (!has_a || !has_b) return 0;
    out[0] = {std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
    return out[0].lo <= out[0].hi ? 1 : 0;
  }
  int n = 0;
  if (has_a) out[n++] = a;
  if (has_b) {
    if (n == 1 && b.lo <= a.hi + 1 && a.lo <= b.hi + 1) {
      out[0] = {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
    } else {
      out[n++] = b;
    }
  }
  return n;
}

}  // namespace brix::gfx
