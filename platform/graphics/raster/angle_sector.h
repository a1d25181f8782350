// The part of the plane between two angles of an ellipse, and what it leaves of each pixel
// row, stepped from row to row.
#pragma once

#include <algorithm>
#include <climits>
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

// What one edge's half-plane leaves of a row: the columns lo..hi, one end or both beyond any
// row when the half-plane leaves the row open that way (lo > hi: nothing of it). As a range,
// cutting it to a row and meeting the other edge's take no branches.
struct HalfRow {
  static constexpr int64_t kFarLeft = INT64_MIN / 2, kFarRight = INT64_MAX / 2;
  int64_t lo = kFarLeft, hi = kFarRight;
};

// The half-plane { x : a y - b x >= 0 } row by row, from the row at height `up` above the
// centre downwards. A pixel exactly on the edge's ray belongs to it, within a relative slack
// of 1e-9. The bound is stepped in 32.32 fixed point; a row whose value lies too near a whole
// pixel for the stepper's error asks the floating-point rule itself, so every row comes out
// as that rule has it.
class EdgeStepper {
 public:
  // The fixed point of the stepper: 32 fraction bits. Rows whose value lies within
  // kAmbiguous / 2^32 of a whole pixel ask the floating-point rule; the stepper's error stays
  // far below that while |value| and |slope| are at most kMaxStepped and it resynchronises
  // every kSyncRows rows.
  static constexpr int kFractionBits = 32;
  static constexpr double kOne = 4294967296.0;
  static constexpr int64_t kFractionMask = (int64_t{1} << kFractionBits) - 1;
  static constexpr int64_t kAmbiguous = int64_t{1} << 16;
  static constexpr double kMaxStepped = 1048576.0;  // 2^20
  static constexpr int kSyncRows = 1024;

  EdgeStepper(double a, double b, int64_t up);
  // The bounds of the next n rows, out(i, bound) taking row i's: n calls of next(), in runs of
  // rows on one side of the centre row between resynchronisations, which step by one amount,
  // with the state in locals that stores through out cannot reach.
  template <typename Out>
  void step_rows(int64_t n, Out out) {
    int64_t i = 0;
    while (i < n && stepped_) {
      const bool above = up_ > 0;
      int64_t run = std::min<int64_t>(n - i, kSyncRows - rows_since_sync_);
      if (above) run = std::min(run, up_);
      const int64_t step = above ? step_above_ : step_below_, up = up_ + i, end = i + run;
      int64_t acc = acc_;
      // Row i lies up - i rows above the centre; near a whole pixel it asks the rule.
      const auto near_whole = [](int64_t a) {
        return ((a + kAmbiguous) & kFractionMask) < 2 * kAmbiguous;
      };
      if (b_ > 0) {
        for (; i < end; ++i, acc += step) {
          out(i,
              near_whole(acc) ? exact(up - i) : HalfRow{HalfRow::kFarLeft, acc >> kFractionBits});
        }
      } else {
        for (; i < end; ++i, acc += step) {
          out(i, near_whole(acc) ? exact(up - i)
                                 : HalfRow{(acc >> kFractionBits) + 1, HalfRow::kFarRight});
        }
      }
      acc_ = acc;
      up_ -= run;
      rows_since_sync_ += static_cast<int>(run);
      if (rows_since_sync_ == kSyncRows) sync();
    }
    for (; i < n; ++i) out(i, next());
  }

  // The current row's bound; then moves one row down.
  HalfRow next() {
    HalfRow h;
    if (!stepped_) {
      h = exact(up_);
      --up_;
      return h;
    }
    const int64_t fraction = acc_ & kFractionMask;
    if (fraction < kAmbiguous || fraction > (int64_t{1} << kFractionBits) - kAmbiguous) {
      h = exact(up_);
    } else if (b_ > 0) {
      h = {HalfRow::kFarLeft, acc_ >> kFractionBits};
    } else {
      h = {(acc_ >> kFractionBits) + 1, HalfRow::kFarRight};
    }
    acc_ += up_ > 0 ? step_above_ : step_below_;
    --up_;
    if (++rows_since_sync_ == kSyncRows) sync();
    return h;
  }

 private:
  HalfRow exact(int64_t up) const;
  double value(int64_t up) const;  // the bound before rounding to a pixel
  void sync();

  double a_, b_;
  int64_t up_;
  bool stepped_ = false;  // the fixed-point stepper may be used
  int64_t acc_ = 0, step_above_ = 0, step_below_ = 0;
  int rows_since_sync_ = 0;
};

// The half-row as a column range within [xmin, xmax]; false when empty.
inline bool to_range(const HalfRow& h, int64_t xmin, int64_t xmax, ColumnRange& r) {
  r = {std::max(xmin, h.lo), std::min(xmax, h.hi)};
  return r.lo <= r.hi;
}

// The wedge on one row, as its two edges leave it.
struct SectorRow {
  HalfRow start, end;
};

class AngleSector {
 public:
  // The wedge from angles.start to angles.end, for an ellipse of radii rx, ry: its edges are
  // the rays through the ellipse points at those parametric angles.
  AngleSector(const ArcAngles& angles, int64_t rx, int64_t ry);

  // Steps the wedge's rows from the row at height up above the centre downwards.
  class Rows {
   public:
    Rows(const AngleSector& s, int64_t up);
    // The next n rows into out[0..n), one edge at a time.
    void next_rows(SectorRow* out, int64_t n) {
      start_.step_rows(n, [out](int64_t i, const HalfRow& h) { out[i].start = h; });
      end_.step_rows(n, [out](int64_t i, const HalfRow& h) { out[i].end = h; });
    }

   private:
    EdgeStepper start_, end_;
  };
  Rows rows_from(int64_t up) const { return Rows(*this, up); }

  // Ranges of x (relative to the centre) of a row that lie in the wedge, limited to
  // [xmin, xmax]; writes up to two ranges and returns their count.
  int ranges(const SectorRow& row, int64_t xmin, int64_t xmax, ColumnRange out[2]) const {
    if (xmin > xmax) return 0;
    if (whole_) {
      out[0] = {xmin, xmax};
      return 1;
    }
    // Counter-clockwise of the start ray: sx*y - sy*x >= 0; clockwise of the end ray:
    // x*ey - y*ex >= 0, that is (-ex)*y - (-ey)*x >= 0.
    ColumnRange a, b;
    const bool has_a = to_range(row.start, xmin, xmax, a);
    const bool has_b = to_range(row.end, xmin, xmax, b);
    if (!reflex_) {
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

  // The offsets from the centre of the ellipse points at the start and end angles, rounded to
  // the nearest pixel (y upwards).
  void end_points(int64_t& sx, int64_t& sy, int64_t& ex, int64_t& ey) const;

  // Narrows the heights above the centre [up_bottom, up_top] to those where the wedge can
  // meet the ellipse, its outline included.
  void limit_rows(int64_t& up_top, int64_t& up_bottom) const;

 private:
  bool whole_;
  bool reflex_;  // wider than half a turn: the union of the two half-planes, not the meet
  double sx_, sy_, ex_, ey_;
  int64_t up_max_ = INT64_MAX, up_min_ = INT64_MIN;
};

}  // namespace brix::gfx
