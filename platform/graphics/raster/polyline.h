// Connected segments that draw every shared vertex exactly once, so exclusive-or drawing
// keeps its corners.
#pragma once

#include <span>

#include "platform/graphics/raster/clip.h"
#include "platform/graphics/raster/pen.h"

namespace brix::gfx {

// Each segment owns its first pixel; the last segment of an open polyline also owns its end.
// A closed polyline (or an open one whose last point repeats its first) joins back to the
// start without drawing it twice.
void stroke_polyline(std::span<const ScreenPoint> points, bool closed, const Pen& pen,
                     const Canvas& canvas);

}  // namespace brix::gfx
