// A 24-bit RGB picture in memory, for pictures that need more than one palette's 256 colours:
// contact sheets, diff pictures, window shots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brix::snapshot {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top first, three bytes a pixel

  // Sets the size and makes every pixel black.
  void resize(int w, int h) {
    width = w;
    height = h;
    rgb.assign(static_cast<size_t>(w) * h * 3, 0);
  }
  // The pixel at (x, y); no bounds check.
  uint8_t* at(int x, int y) { return rgb.data() + (static_cast<size_t>(y) * width + x) * 3; }
  const uint8_t* at(int x, int y) const {
    return rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
  }
};

}  // namespace brix::snapshot
