// Ellipse outlines, arcs, filled ellipses and sectors, from the one curve generator.
// Each costs time per clipped row plus the pixels it writes.
#pragma once

#include <cstdint>

#include "platform/graphics/raster/angle_sector.h"
#include "platform/graphics/raster/brush.h"
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/raster/pen.h"

namespace brix::gfx {

struct EllipseShape {
  ScreenPoint centre;
  int64_t rx = 0, ry = 0;
};

// The outline (three pixels wide when the pen is thick), limited to sector when given.
// Curves are always copied and solid; only the pen's colour and thickness count.
void stroke_ellipse(const EllipseShape& e, const AngleSector* sector, const Pen& pen,
                    const Canvas& canvas);

// The inside, limited to sector when given, filled with the brush.
void fill_ellipse(const EllipseShape& e, const AngleSector* sector, const Brush& brush,
                  const Canvas& canvas);

// The screen point of the ellipse at a whole angle, rounded to the nearest pixel.
ScreenPoint ellipse_point(const EllipseShape& e, int64_t degrees);

}  // namespace brix::gfx
