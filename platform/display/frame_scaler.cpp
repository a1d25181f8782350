/*
 * Fits a picture into a window and draws it by lookup, with no scaling arithmetic per pixel.
 * place_picture chooses the rectangle, spread_pixels turns each of its sides into a map from
 * window pixel to frame pixel, and scale_frame walks both maps. The maps must be made again when
 * the placement or the frame size changes, since scale_frame checks no index.
 */
#include "platform/display/frame_scaler.h"

#include <algorithm>
#include <cstring>

namespace brix::display {

Placement place_picture(int frame_width, int shape_width, int shape_height, int out_width,
                        int out_height, bool whole_multiples) {
  Placement p;
  if (frame_width < 1 || shape_width < 1 || shape_height < 1 || out_width < 1 || out_height < 1)
    return p;
  p.width = out_width;
  // Full width is tried first, then full height if that is too tall: a 4:3 shape in 1920 x 1080
  // would need 1440 rows, so it becomes 1440 x 1080.
  p.height = static_cast<int>(int64_t{out_width} * shape_height / shape_width);
  if (p.height > out_height) {
    p.height = out_height;
    p.width = static_cast<int>(int64_t{out_height} * shape_width / shape_height);
  }
  if (whole_multiples) {
    // With a width of 1440 and a 320-pixel frame k is 4, which gives 1280 x 960.
    const int64_t k = p.width / frame_width;
    // The shape's height at a whole multiple of the frame's width, if that fits.
    if (k >= 1) {
      p.width = static_cast<int>(k * frame_width);
      p.height = static_cast<int>(int64_t{p.width} * shape_height / shape_width);
    }
  }
  p.width = std::max(1, p.width);
  p.height = std::max(1, p.height);
  p.x = (out_width - p.width) / 2;
  p.y = (out_height - p.height) / 2;
  return p;
}

std::vector<int> spread_pixels(int frame, int shown) {
  std::vector<int> map(static_cast<size_t>(std::max(0, shown)));
  // Window pixel i shows the frame pixel its centre falls in.
  for (int i = 0; i < shown; ++i)
    map[static_cast<size_t>(i)] =
        static_cast<int>((int64_t{2 * i + 1} * frame) / (2 * int64_t{shown}));
  return map;
}

void scale_frame(const gfx::Surface& frame, const uint32_t* table, const Placement& place,
                 const std::vector<int>& columns, const std::vector<int>& rows, void* pixels,
                 size_t pitch) {
  auto* base = static_cast<uint8_t*>(pixels) + static_cast<size_t>(place.y) * pitch +
               static_cast<size_t>(place.x) * 4;
  const size_t row_bytes = static_cast<size_t>(place.width) * 4;
  int previous = -1;
  for (int y = 0; y < place.height; ++y) {
    auto* out = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(y) * pitch);
    const int source = rows[static_cast<size_t>(y)];
    // A repeated frame row is copied from the window row above, already converted. The start value
    // -1 matches no frame row, so the first row is always converted.
    if (source == previous) {
      std::memcpy(out, base + static_cast<size_t>(y - 1) * pitch, row_bytes);
      continue;
    }
    previous = source;
    const uint8_t* in = frame.row(source);
    for (int x = 0; x < place.width; ++x) out[x] = table[in[columns[static_cast<size_t>(x)]]];
  }
}

}  // namespace brix::display
