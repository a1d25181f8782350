/*
 * Strokes a chain of points by handing each consecutive pair to stroke_segment, with flags that
 * say which end pixels that segment draws.
 */
#include "platform/graphics/raster/polyline.h"

#include <algorithm>

#include "platform/graphics/raster/line_kernel.h"

namespace brix::gfx {

void stroke_polyline(std::span<const ScreenPoint> points, bool closed, const Pen& pen,
                     const Canvas& canvas) {
  const size_t n = points.size();
  if (n == 0) return;
  // A single point gives the loop below no segment, so it would draw nothing.
  if (std::all_of(points.begin(), points.end(), [&](ScreenPoint p) { return p == points[0]; })) {
    stroke_segment(points[0], points[0], pen, canvas);  // a loop of one point is still a dot
    return;
  }
  const bool loops = closed || points[0] == points[n - 1];
  for (size_t i = 0; i + 1 < n; ++i) {
    // Open A, B, C: i = 0 leaves B to the next segment and i = 1 draws C. For A, B, A the last
    // segment leaves out A, which the first already drew.
    const bool owns_end = i + 2 == n && !loops;
    stroke_segment(points[i], points[i + 1], pen, canvas, {true, owns_end});
  }
  if (closed) stroke_segment(points[n - 1], points[0], pen, canvas, {true, false});
}

}  // namespace brix::gfx
