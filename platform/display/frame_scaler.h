// Scales an indexed frame into a 32-bit window picture with crisp pixels: every frame pixel
// becomes a block of whole window pixels, and where the scale is not whole the wider and
// narrower blocks alternate as evenly as the sizes allow (200 rows into 960 give four rows of
// five for every row of four).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface/surface.h"

namespace brix::display {

// Where the picture goes in the window, in window pixels.
struct Placement {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

// The largest picture of the shape `shape_width` x `shape_height` that fits `out_width` x
// `out_height`, centred. With `whole_multiples` its width is a whole multiple of
// `frame_width` (the height follows the shape) whenever one multiple fits at all.
Placement place_picture(int frame_width, int shape_width, int shape_height, int out_width,
                        int out_height, bool whole_multiples);

// For each of `shown` window pixels along one axis, the frame pixel it shows, for `frame`
// frame pixels: runs of equal values differ by at most one and are spread evenly.
std::vector<int> spread_pixels(int frame, int shown);

// Draws `frame` through `table` (colours in the window's pixel format) into the placement of a
// 32-bit picture whose rows are `pitch` bytes apart. `columns` and `rows` come from
// spread_pixels for the placement's width and height.
void scale_frame(const gfx::Surface& frame, const uint32_t* table, const Placement& place,
                 const std::vector<int>& columns, const std::vector<int>& rows, void* pixels,
                 size_t pitch);

}  // namespace brix::display
