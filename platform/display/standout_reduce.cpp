/*
 * Distances from palette entry 0 are worked out once per call and column ranges once per output
 * column, so the inner loops only compare indexes and look the winner up in the ARGB table.
 */
#include "platform/display/standout_reduce.h"

#include <algorithm>
#include <array>
#include <vector>

namespace brix::display {
namespace {

// The frame pixels [first, last) that output pixel i of n stands for; at least one.
void block(int i, int n, int frame, int& first, int& last) {
  // With a frame of 320 and n of 80, output 1 covers pixels 4 to 7; with 2 and 4, outputs 0 and 1
  // both take pixel 0. The 64-bit product cannot overflow.
  first = static_cast<int>(int64_t{i} * frame / n);
  last = std::max(first + 1, static_cast<int>(int64_t{i + 1} * frame / n));
}

}  // namespace

void standout_reduce(const gfx::Surface& frame, const gfx::Palette256& palette,
                     const ArgbTable& table, int width, int height, uint32_t* out) {
  std::array<int, 256> distance{};
  const gfx::Rgb& bg = palette[0];
  for (size_t i = 0; i < distance.size(); ++i) {
    const int dr = palette[i].r - bg.r, dg = palette[i].g - bg.g, db = palette[i].b - bg.b;
    distance[i] = dr * dr + dg * dg + db * db;
  }
  std::vector<int> first_x(static_cast<size_t>(width)), last_x(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x)
    block(x, width, frame.width, first_x[static_cast<size_t>(x)], last_x[static_cast<size_t>(x)]);
  for (int y = 0; y < height; ++y) {
    int y0 = 0, y1 = 0;
    block(y, height, frame.height, y0, y1);
    uint32_t* row = out + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      // Only a strictly greater distance replaces this first pixel, so a tie keeps the earliest in
      // row order.
      uint8_t best = frame.row(y0)[first_x[static_cast<size_t>(x)]];
      for (int sy = y0; sy < y1; ++sy) {
        const uint8_t* in = frame.row(sy);
        for (int sx = first_x[static_cast<size_t>(x)]; sx < last_x[static_cast<size_t>(x)]; ++sx)
          if (distance[in[sx]] > distance[best]) best = in[sx];
      }
      row[x] = table[best];
    }
  }
}

}  // namespace brix::display
