// The one curve generator: an axis-aligned ellipse described row by row. Outlines, arcs,
// filled ellipses and pie slices all take their pixels from it, so their edges agree.
#pragma once

#include <cstdint>
#include <vector>

namespace brix::gfx {

class EllipseProfile {
 public:
  // Negative radii describe nothing.
  EllipseProfile(int64_t rx, int64_t ry) : rx_(rx), ry_(ry) {}

  // Largest |x| of the pixels of row offset d that lie inside the ellipse grown by half a
  // pixel; -1 when the row misses it.
  int64_t half_width(int64_t d) const;
  // half_width(d) for every d in [d_lo, d_hi].
  std::vector<int64_t> half_widths(int64_t d_lo, int64_t d_hi) const;
  int64_t ry() const { return ry_; }

 private:
  int64_t rx_, ry_;
};

// The outline pixels of a row: |x| in [lo, hi]. Thin outlines join each row's extent to the
// next row's, so the curve is 8-connected; thick ones are three pixels across.
class CurveBand {
 public:
  CurveBand(int64_t rx, int64_t ry, bool thick);
  // Largest |d| whose row has pixels.
  int64_t reach() const { return outer_.ry(); }
  struct Row {
    int64_t lo, hi;  // hi < 0: no pixel
  };
  // row(d) for every d in [d_lo, d_hi] (0 <= d_lo <= d_hi), each ellipse row computed once.
  std::vector<Row> rows(int64_t d_lo, int64_t d_hi) const;

 private:
  bool thick_;
  EllipseProfile outer_, inner_;
};

}  // namespace brix::gfx
