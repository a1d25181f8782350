// Ellipse outlines, arcs, filled ellipses and sectors, from the one curve generator.
// Each costs time per clipped row plus the pixels it writes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/graphics/raster/angle_sector.h"
#include "platform/graphics/raster/brush.h"
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/raster/ellipse_profile.h"
#include "platform/graphics/raster/pen.h"
#include "platform/graphics/raster/raster_scratch.h"

namespace brix::gfx {

struct EllipseShape {
  ScreenPoint centre;
  int64_t rx = 0, ry = 0;
};

// The outline (three pixels wide when the pen is thick), limited to sector when given.
// Curves are always copied and solid; only the pen's colour and thickness count.
void stroke_ellipse(const EllipseShape& e, const AngleSector* sector, const Pen& pen,
                    const Canvas& canvas, CurveScratch& scratch);

// Whether every pixel of the circle of radius r about c lies inside the clip: the common
// circle, which stroke_circle_inside draws without a test per pixel.
inline bool circle_inside(const ScreenPoint& c, int64_t r, const ClipRect& clip) {
  return r >= 0 && r <= kMaxNarrowRadius && c.x - r >= clip.x0 && c.x + r <= clip.x1 &&
         c.y - r >= clip.y0 && c.y + r <= clip.y1;
}

// The thin outline of a circle of radius r that circle_inside accepts, about the pixel at
// centre on rows stride bytes apart.
void stroke_circle_inside(uint8_t* centre, int64_t r, ptrdiff_t stride, uint8_t color);

// The inside filled with the brush and the outline over it, limited to sector when given:
// the pixels of filling the whole inside first and drawing the outline after, each written
// once.
void fill_and_stroke_ellipse(const EllipseShape& e, const AngleSector* sector, const Brush& brush,
                             const Pen& pen, const Canvas& canvas, CurveScratch& scratch);

}  // namespace brix::gfx
