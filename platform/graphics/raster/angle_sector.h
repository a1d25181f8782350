// The part of the plane between two angles of an ellipse, and what it leaves of a pixel row.
#pragma once

#include <cstdint>

namespace brix::gfx {

// Start and end in degrees, counter-clockwise from three o'clock, as the classic library
// reads them: an end below the start wraps once (end += 360); 360 degrees or more is whole.
struct ArcAngles {
  int64_t start = 0;  // 0..359
  int64_t end = 0;    // start..start+359
  bool whole = false;
};
ArcAngles normalize_angles(int start, int end);

// cos and sin of a whole number of degrees, exact at multiples of 90.
void unit_direction(int64_t degrees, double& c, double& s);

struct ColumnRange {
  int64_t lo, hi;  // inclusive
};

class AngleSector {
 public:
  // The wedge from angles.start to angles.end, for an ellipse of radii rx, ry: its edges are
  // the rays through the ellipse points at those parametric angles.
  AngleSector(const ArcAngles& angles, int64_t rx, int64_t ry);

  // Ranges of x (relative to the centre) on the row at height y above the centre that lie in
  // the wedge, limited to [xmin, xmax]; writes up to two ranges and returns their count.
  int row_ranges(int64_t y, int64_t xmin, int64_t xmax, ColumnRange out[2]) const;

 private:
  bool whole_;
  bool reflex_;  // wider than half a turn: the union of the two half-planes, not the meet
  double sx_, sy_, ex_, ey_;
};

}  // namespace brix::gfx
