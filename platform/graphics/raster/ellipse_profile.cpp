#include "platform/graphics/raster/ellipse_profile.h"

#include <algorithm>
#include <cmath>

namespace brix::gfx {

int64_t EllipseProfile::half_width(int64_t d) const {
  if (d < 0) d = -d;
  if (rx_ < 0 || ry_ < 0 || d > ry_) return -1;
  const double t = static_cast<double>(d) / (static_cast<double>(ry_) + 0.5);
  return static_cast<int64_t>(std::floor((static_cast<double>(rx_) + 0.5) * std::sqrt(1 - t * t)));
}

std::vector<int64_t> EllipseProfile::half_widths(int64_t d_lo, int64_t d_hi) const {
  std::vector<int64_t> w;
  w.reserve(static_cast<size_t>(d_hi - d_lo + 1));
  for (int64_t d = d_lo; d <= d_hi; ++d) w.push_back(half_width(d));
  return w;
}

CurveBand::CurveBand(int64_t rx, int64_t ry, bool thick)
    : thick_(thick),
      outer_(thick ? EllipseProfile(rx + 1, ry + 1) : EllipseProfile(rx, ry)),
      inner_(thick && rx >= 2 && ry >= 2 ? EllipseProfile(rx - 2, ry - 2)
                                         : EllipseProfile(-1, -1)) {
  if (rx < 0 || ry < 0) outer_ = EllipseProfile(-1, -1);
}

std::vector<CurveBand::Row> CurveBand::rows(int64_t d_lo, int64_t d_hi) const {
  const std::vector<int64_t> outer = outer_.half_widths(d_lo, d_hi + 1);
  const std::vector<int64_t> inner =
      thick_ ? inner_.half_widths(d_lo, d_hi) : std::vector<int64_t>{};
  std::vector<Row> out(static_cast<size_t>(d_hi - d_lo + 1));
  for (size_t i = 0; i < out.size(); ++i) {
    const int64_t hi = outer[i], next = thick_ ? inner[i] : outer[i + 1];
    out[i] = {std::min(next + 1, hi), hi};
  }
  return out;
}

}  // namespace brix::gfx
