// The plain types of an indexed frame: a colour, a 256-entry palette and an 8-bit surface.
// Header-only and free of graphics state, so whoever shows, stores or draws a frame (the
// text screen, the displays, PNG snapshots) can use them without linking the graphics library.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brix::gfx {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette256 = std::array<Rgb, 256>;

// An 8-bit indexed frame; rows are contiguous (stride == width).
struct Surface {
  std::vector<uint8_t> pixels;
  int width = 0;
  int height = 0;

  uint8_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint8_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
  void resize(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h, 0);
  }
};

}  // namespace brix::gfx
