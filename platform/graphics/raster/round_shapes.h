// Ellipse outlines, arcs, filled ellipses and sectors, from the one curve generator.
// Each costs time per clipped row plus the pixels it writes.
#pragma once

#include <cstdint>

#include "platform/graphics/raster/angle_sector.h"
#include "platform/graphics/raster/brush.h"
#include "platform/graphics/raster/clip.h"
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

// The inside filled with the brush and the outline over it, limited to sector when given:
// the pixels of filling the whole inside first and drawing the outline after, each written
// once.
void fill_and_stroke_ellipse(const EllipseShape& e, const AngleSector* sector, const Brush& brush,
                             const Pen& pen, const Canvas& canvas, CurveScratch& scratch);

}  // namespace brix::gfx
