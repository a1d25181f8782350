#include "platform/graphics/raster/angle_sector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace brix::gfx {
namespace {

int64_t mod360(int64_t a) {
  return ((a % 360) + 360) % 360;
}

constexpr double kSlack = 1e-9;  // keeps pixels that sit exactly on an edge ray

// std::floor and std::llround of a finite v with |v| < 2^62, without the library calls every
// slice makes several of: truncation is exact there, and so is v minus its whole part.
int64_t floor_to_int(double v) {
  const auto t = static_cast<int64_t>(v);
  return static_cast<double>(t) > v ? t - 1 : t;
}
int64_t ceil_to_int(double v) {
  return -floor_to_int(-v);
}
int64_t round_to_int(double v) {  // halves away from zero
  const auto t = static_cast<int64_t>(v);
  const double rest = v - static_cast<double>(t);
  return rest >= 0.5 ? t + 1 : rest <= -0.5 ? t - 1 : t;
}

// Whole-pixel floor and ceiling, saturated far beyond any row: callers cut them to the row.
constexpr double kFar = 4.0e18;
int64_t floor_saturated(double v) {
  return v >= kFar    ? int64_t{4000000000000000000}
         : v <= -kFar ? -int64_t{4000000000000000000}
                      : floor_to_int(v);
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
  // Every whole degree worked out once: a slice asks for two.
  struct Table {
    std::array<double, 360> cos, sin;
  };
  static const Table table = [] {
    Table t{};
    for (size_t d = 0; d < 360; ++d) {
      const double r = static_cast<double>(d) * std::numbers::pi / 180.0;
      t.cos[d] = d == 90 || d == 270 ? 0 : d == 180 ? -1 : d == 0 ? 1 : std::cos(r);
      t.sin[d] = d == 0 || d == 180 ? 0 : d == 270 ? -1 : d == 90 ? 1 : std::sin(r);
    }
    return t;
  }();
  const auto d = static_cast<size_t>(mod360(degrees));
  c = table.cos[d];
  s = table.sin[d];
}

EdgeStepper::EdgeStepper(double a, double b, int64_t up) : a_(a), b_(b), up_(up) {
  if (b_ == 0) return;
  const double slope = a_ / b_;
  const double sign = slope < 0 ? -1 : 1;
  // Above the centre |a y / b| grows with the slope's sign, below against it; the slack
  // widens (AtMost) or narrows (AtLeast) the bound in proportion.
  const double widen = b_ > 0 ? kSlack : -kSlack;
  stepped_ = std::fabs(slope) <= kMaxStepped;
  if (stepped_) {
    step_above_ = round_to_int(-slope * (1 + widen * sign) * kOne);
    step_below_ = round_to_int(-slope * (1 - widen * sign) * kOne);
  }
  sync();
}

double EdgeStepper::value(int64_t up) const {
  const double bound = a_ * static_cast<double>(up) / b_;
  return b_ > 0 ? bound + kSlack * (1 + std::fabs(bound)) : bound - kSlack * (1 + std::fabs(bound));
}

HalfRow EdgeStepper::exact(int64_t up) const {
  const double ay = a_ * static_cast<double>(up);
  if (b_ == 0) return ay >= 0 ? HalfRow{} : HalfRow{HalfRow::kFarRight, HalfRow::kFarLeft};
  const double v = value(up);
  return b_ > 0 ? HalfRow{HalfRow::kFarLeft, floor_saturated(v)}
                : HalfRow{ceil_saturated(v), HalfRow::kFarRight};
}

void EdgeStepper::sync() {
  rows_since_sync_ = 0;
  if (!stepped_) return;
  const double v = value(up_);
  if (std::fabs(v) > kMaxStepped) {
    stepped_ = false;  // far from the centre's column: every row by the rule
    return;
  }
  acc_ = round_to_int(v * kOne);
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
  up_max_ = ceil_to_int(top * grow) + 2;
  up_min_ = floor_to_int(bottom * grow) - 2;
}

void AngleSector::limit_rows(int64_t& up_top, int64_t& up_bottom) const {
  up_top = std::min(up_top, up_max_);
  up_bottom = std::max(up_bottom, up_min_);
}

void AngleSector::end_points(int64_t& sx, int64_t& sy, int64_t& ex, int64_t& ey) const {
  sx = round_to_int(sx_), sy = round_to_int(sy_);
  ex = round_to_int(ex_), ey = round_to_int(ey_);
}

}  // namespace brix::gfx
