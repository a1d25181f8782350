#include "platform/graphics/raster/angle_sector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brix::gfx {
namespace {

int64_t mod360(int64_t a) {
  return ((a % 360) + 360) % 360;
}

constexpr double kSlack = 1e-9;  // keeps pixels that sit exactly on an edge ray

// Whole-pixel floor and ceiling, saturated far beyond any row: callers cut them to the row.
constexpr double kFar = 4.0e18;
int64_t floor_saturated(double v) {
  return v >= kFar    ? int64_t{4000000000000000000}
         : v <= -kFar ? -int64_t{4000000000000000000}
                      : static_cast<int64_t>(std::floor(v));
}
int64_t ceil_saturated(double v) {
  return -floor_saturated(-v);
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

EdgeStepper::EdgeStepper(double a, double b, int64_t up) : a_(a), b_(b), up_(up) {
  if (b_ == 0) return;
  const double slope = a_ / b_;
  const double sign = slope < 0 ? -1 : 1;
  // Above the centre |a y / b| grows with the slope's sign, below against it; the slack
  // widens (AtMost) or narrows (AtLeast) the bound in proportion.
  const double widen = b_ > 0 ? kSlack : -kSlack;
  step_above_ = std::llround(-slope * (1 + widen * sign) * kOne);
  step_below_ = std::llround(-slope * (1 - widen * sign) * kOne);
  stepped_ = std::fabs(slope) <= kMaxStepped;
  sync();
}

double EdgeStepper::value(int64_t up) const {
  const double bound = a_ * static_cast<double>(up) / b_;
  return b_ > 0 ? bound + kSlack * (1 + std::fabs(bound)) : bound - kSlack * (1 + std::fabs(bound));
}

HalfRow EdgeStepper::exact(int64_t up) const {
  const double ay = a_ * static_cast<double>(up);
  if (b_ == 0) return {ay >= 0 ? HalfRow::All : HalfRow::None, 0};
  const double v = value(up);
  return b_ > 0 ? HalfRow{HalfRow::AtMost, floor_saturated(v)}
                : HalfRow{HalfRow::AtLeast, ceil_saturated(v)};
}

void EdgeStepper::sync() {
  rows_since_sync_ = 0;
  if (!stepped_) return;
  const double v = value(up_);
  if (std::fabs(v) > kMaxStepped) {
    stepped_ = false;  // far from the centre's column: every row by the rule
    return;
  }
  acc_ = std::llround(v * kOne);
}

AngleSector::Rows::Rows(const AngleSector& s, int64_t up)
    : start_(s.sx_, s.sy_, up), end_(-s.ex_, -s.ey_, up) {}

AngleSector::AngleSector(const ArcAngles& angles, int64_t rx, int64_t ry)
    : whole_(angles.whole), reflex_(angles.end - angles.start > 180) {
  double c, s;
  unit_direction(angles.start, c, s);
  sx_ = c * static_cast<double>(rx), sy_ = s * static_cast<double>(ry);
  unit_direction(angles.end, c, s);
  ex_ = c * static_cast<double>(rx), ey_ = s * static_cast<double>(ry);
  // A wedge of no width is the meet of two opposite half-planes: the whole line through the
  // centre, both ways, which the bound below would not hold.
  if (whole_ || angles.end == angles.start || rx <= 0 || ry <= 0) return;
  // The wedge meets the ellipse where its parametric angle lies between start and end: its
  // heights run from the centre's to the ends' and to the top or bottom when the angles pass
  // them. An outline reaches out to the ellipse two larger, where the rays cross up to
  // `grow` times farther out; two rows more cover pixel centres and the slack of the edges.
  const auto passes = [&](int64_t deg) {
    return (angles.start <= deg && deg <= angles.end) ||
           (angles.start <= deg + 360 && deg + 360 <= angles.end);
  };
  const double grow = std::max(static_cast<double>(rx + 2) / static_cast<double>(rx),
                               static_cast<double>(ry + 2) / static_cast<double>(ry));
  const double r = static_cast<double>(ry);
  const double top = passes(90) ? r : std::max({0.0, sy_, ey_});
  const double bottom = passes(270) ? -r : std::min({0.0, sy_, ey_});
  up_max_ = static_cast<int64_t>(std::ceil(top * grow)) + 2;
  up_min_ = static_cast<int64_t>(std::floor(bottom * grow)) - 2;
}

void AngleSector::limit_rows(int64_t& up_top, int64_t& up_bottom) const {
  up_top = std::min(up_top, up_max_);
  up_bottom = std::max(up_bottom, up_min_);
}

void AngleSector::end_points(int64_t& sx, int64_t& sy, int64_t& ex, int64_t& ey) const {
  sx = std::llround(sx_), sy = std::llround(sy_);
  ex = std::llround(ex_), ey = std::llround(ey_);
}

}  // namespace brix::gfx
