// The buffers the polygon fill reuses from call to call, so that drawing allocates only for a
// polygon larger than any before it. The drawing state holds one; their contents never
// outlive a call.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/raster/edge_crossing.h"

namespace brix::gfx {

struct PolygonScratch {
  std::vector<PolygonEdge> edges;
  std::vector<FixedCrossing> fixed;
  std::vector<ExactCrossing> exact;
  std::vector<uint8_t> column_marks;
};

}  // namespace brix::gfx
