// Public polygon calls: open polylines and filled, outlined polygons.
#include <new>
#include <vector>

#include <graphics.h>
#include "platform/graphics/raster/brush.h"
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/raster/polygon_fill.h"
#include "platform/graphics/raster/polyline.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

namespace {

// Point i of an array of x, y pairs or of point records.
template <typename Coord>
ScreenPoint point_at(const Coord* xy, int i) {
  return to_screen(xy[2 * i], xy[2 * i + 1]);
}
ScreenPoint point_at(const pointtype* points, int i) {
  return to_screen(points[i].x, points[i].y);
}

// The points in screen coordinates; empty (and grError) when there are fewer than two.
template <typename Coord>
std::vector<ScreenPoint> screen_points(int numpoints, const Coord* xy) {
  std::vector<ScreenPoint> pts;
  if (xy == nullptr || numpoints < 2) {
    set_error(grError);
    return pts;
  }
  pts.reserve(static_cast<size_t>(numpoints));
  for (int i = 0; i < numpoints; ++i) pts.push_back(point_at(xy, i));
  return pts;
}

// Memory for the points or the fill's edges that is not there is the library's error, not an
// abort: grNoScanMem for a fill, grError for an outline.
template <typename Coord>
void draw_polyline(int numpoints, const Coord* xy) {
  const Canvas canvas = start_drawing_call();
  try {
    const std::vector<ScreenPoint> pts = screen_points(numpoints, xy);
    stroke_polyline(pts, false, line_pen(), canvas);
  } catch (const std::bad_alloc&) {
    set_error(grError);
  }
}

template <typename Coord>
void fill_polygon(int numpoints, const Coord* xy) {
  const Canvas canvas = start_drawing_call();
  try {
    const std::vector<ScreenPoint> pts = screen_points(numpoints, xy);
    if (pts.empty()) return;
    fill_polygon_even_odd(pts, fill_brush(), canvas, state().raster_scratch.polygon);
    stroke_polyline(pts, true, line_pen(), canvas);
  } catch (const std::bad_alloc&) {
    set_error(grNoScanMem);
  }
}

}  // namespace

void drawpoly(int numpoints, const int16_t* polypoints) {
  draw_polyline(numpoints, polypoints);
}
void drawpoly(int numpoints, const int* polypoints) {
  draw_polyline(numpoints, polypoints);
}
void fillpoly(int numpoints, const int16_t* polypoints) {
  fill_polygon(numpoints, polypoints);
}
void fillpoly(int numpoints, const int* polypoints) {
  fill_polygon(numpoints, polypoints);
}
void drawpoly(int numpoints, const pointtype* points) {
  draw_polyline(numpoints, points);
}
void fillpoly(int numpoints, const pointtype* points) {
  fill_polygon(numpoints, points);
}
