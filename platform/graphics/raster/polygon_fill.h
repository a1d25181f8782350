// Scanline fill of a polygon by the even-odd rule.
#pragma once

#include <span>

#include "platform/graphics/raster/brush.h"
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/raster/raster_scratch.h"

namespace brix::gfx {

// Fills the rows of the closed polygon inside the canvas's clip: a pixel is filled when its
// centre lies on the inner side of an odd number of edges, sampling each edge over
// [top, bottom). Costs time per clipped row and active edge plus the pixels filled, and
// n log n once to sort the edges.
void fill_polygon_even_odd(std::span<const ScreenPoint> points, const Brush& brush,
                           const Canvas& canvas, PolygonScratch& scratch);

}  // namespace brix::gfx
