// The one curve generator: an axis-aligned ellipse described row by row. Outlines, arcs,
// filled ellipses and pie slices all take their pixels from it, so their edges agree.
#pragma once

#include <cstdint>
#include <vector>

namespace brix::gfx {

// Pixel (x, d), d rows from the centre, lies inside the ellipse of radii rx, ry when it lies
// within the ellipse grown by half a pixel: 4x²B² + 4d²A² <= A²B², A = 2rx + 1, B = 2ry + 1.
// Writes, for every row offset d in [d0, d1] (0 <= d0 <= d1), the largest x inside, or -1
// when the row misses the ellipse, into out[d - d0]. Exact, by midpoint stepping from row to
// row; negative radii describe nothing.
void ellipse_half_widths(int64_t rx, int64_t ry, int64_t d0, int64_t d1, std::vector<int64_t>& out);

}  // namespace brix::gfx
