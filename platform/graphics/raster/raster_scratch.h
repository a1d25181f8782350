// Buffers the raster kernels reuse from call to call, so that a call allocates only when its
// shape is larger than any before. They belong to the session: closegraph frees them.
#pragma once

#include <vector>

#include "platform/graphics/raster/edge_crossing.h"

namespace brix::gfx {

struct RasterScratch {
  std::vector<PolygonEdge> polygon_edges;      // the polygon fill's edges, sorted by top
  std::vector<FixedCrossing> fixed_crossings;  // its active edges, fixed-point stepping
  std::vector<ExactCrossing> exact_crossings;  // its active edges, exact stepping
};

}  // namespace brix::gfx
