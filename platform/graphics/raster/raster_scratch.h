// The buffers the raster kernels reuse from call to call, so that drawing allocates only for
// a shape larger than any before it. The drawing state holds one; their contents never
// outlive a call.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/raster/angle_sector.h"
#include "platform/graphics/raster/edge_crossing.h"

namespace brix::gfx {

struct PolygonScratch {
  std::vector<PolygonEdge> edges;
  std::vector<FixedCrossing> fixed;
  std::vector<ExactCrossing> exact;
  std::vector<uint8_t> column_marks;
};

// Half widths of the rows of a round shape: its outline's outer and inner ellipses and its
// inside; and a sector's share of each row.
struct CurveScratch {
  std::vector<int64_t> outer, inner, inside;
  std::vector<SectorRow> wedge;
};

struct RasterScratch {
  PolygonScratch polygon;
  CurveScratch curve;
};

}  // namespace brix::gfx
