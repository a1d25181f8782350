// Writes a 24-bit RGB picture as PNG, for the contact sheets whose thumbnails need more than 256
// colours between them. The frames themselves stay indexed (png_snapshot.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brix::recorder {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top first, three bytes a pixel

  void resize(int w, int h) {
    width = w;
    height = h;
    rgb.assign(static_cast<size_t>(w) * h * 3, 0);
  }
  uint8_t* at(int x, int y) { return rgb.data() + (static_cast<size_t>(y) * width + x) * 3; }
  const uint8_t* at(int x, int y) const {
    return rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
  }
};

// False, and no file left behind, on any failure.
bool write_rgb_png(const std::string& path, const RgbImage& image);

}  // namespace brix::recorder
