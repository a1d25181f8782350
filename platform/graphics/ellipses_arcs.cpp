// Public round shapes: circles, arcs, ellipses, filled ellipses and pie slices.
#include <graphics.h>
#include "platform/graphics/raster/brush.h"
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/raster/line_kernel.h"
#include "platform/graphics/raster/round_shapes.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

namespace {

// The vertical radius of a circle in the current mode: radius * xasp / yasp, so circles look
// round on pixels that are not square.
int64_t aspect_y_radius(int radius) {
  const AspectRatio a = drawing_aspect(state());
  if (a.x <= 0 || a.y <= 0 || a.x == a.y) return radius;
  return int64_t{radius} * a.x / a.y;
}

EllipseShape shape_at(int x, int y, int64_t rx, int64_t ry) {
  return {to_screen(x, y), rx, ry};
}

// The screen points of the ellipse at the sector's start and end angles.
struct ArcEnds {
  ScreenPoint from, to;
};

ArcEnds arc_ends(const EllipseShape& e, const AngleSector& sector) {
  int64_t sx, sy, ex, ey;
  sector.end_points(sx, sy, ex, ey);
  return {{e.centre.x + sx, e.centre.y - sy}, {e.centre.x + ex, e.centre.y - ey}};
}

// Remembers the centre and the ends of the arc for getarccoords, viewport-relative.
void record_arc(int x, int y, const EllipseShape& e, const ArcEnds& ends) {
  const int64_t dx = x - e.centre.x, dy = y - e.centre.y;
  state().last_arc = {static_cast<int16_t>(x),
                      static_cast<int16_t>(y),
                      static_cast<int16_t>(ends.from.x + dx),
                      static_cast<int16_t>(ends.from.y + dy),
                      static_cast<int16_t>(ends.to.x + dx),
                      static_cast<int16_t>(ends.to.y + dy)};
}

void draw_arc(int x, int y, int stangle, int endangle, int64_t rx, int64_t ry) {
  const Canvas canvas = start_drawing_call();
  const EllipseShape e = shape_at(x, y, rx, ry);
  const AngleSector sector(normalize_angles(stangle, endangle), rx, ry);
  stroke_ellipse(e, &sector, curve_pen(), canvas, state().raster_scratch.curve);
  record_arc(x, y, e, arc_ends(e, sector));
}

// The filled wedge, its arc and, unless it is the whole ellipse, its two radii.
void draw_sector(int x, int y, int stangle, int endangle, int64_t rx, int64_t ry) {
  const Canvas canvas = start_drawing_call();
  const EllipseShape e = shape_at(x, y, rx, ry);
  const ArcAngles angles = normalize_angles(stangle, endangle);
  const AngleSector sector(angles, rx, ry);
  const ArcEnds ends = arc_ends(e, sector);
  const Pen pen = curve_pen();
  fill_and_stroke_ellipse(e, &sector, fill_brush(), pen, canvas, state().raster_scratch.curve);
  if (!angles.whole) {
    stroke_segment(e.centre, ends.from, pen, canvas);
    stroke_segment(e.centre, ends.to, pen, canvas);
  }
  record_arc(x, y, e, ends);
}

}  // namespace

void arc(int x, int y, int stangle, int endangle, int radius) {
  draw_arc(x, y, stangle, endangle, radius, aspect_y_radius(radius));
}

void circle(int x, int y, int radius) {
  State& s = state();
  const Canvas canvas = start_drawing_call(s);
  const EllipseShape e = shape_at(x, y, radius, aspect_y_radius(radius));
  const Pen pen = curve_pen();
  // Most circles: square pixels, a thin pen, every pixel on the canvas; nothing else to set up.
  if (e.ry == e.rx && !pen.thick && circle_inside(e.centre, e.rx, canvas.clip)) {
    stroke_circle_inside(canvas.surface.row(static_cast<int>(e.centre.y)) + e.centre.x, e.rx,
                         canvas.surface.width, pen.color);
    return;
  }
  stroke_ellipse(e, nullptr, pen, canvas, s.raster_scratch.curve);
}

void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  draw_arc(x, y, stangle, endangle, xradius, yradius);
}

void fillellipse(int x, int y, int xradius, int yradius) {
  const Canvas canvas = start_drawing_call();
  const EllipseShape e = shape_at(x, y, xradius, yradius);
  fill_and_stroke_ellipse(e, nullptr, fill_brush(), curve_pen(), canvas,
                          state().raster_scratch.curve);
}

void pieslice(int x, int y, int stangle, int endangle, int radius) {
  draw_sector(x, y, stangle, endangle, radius, aspect_y_radius(radius));
}

void sector(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  draw_sector(x, y, stangle, endangle, xradius, yradius);
}

void getarccoords(arccoordstype* arccoords) {
  if (arccoords != nullptr) *arccoords = brix::gfx::state().last_arc;
}
