#include "line_kernel.h"

#include <cstdlib>

namespace brix::gfx {

// Plain Bresenham with a per-pixel test; the raster work replaces it with a clipped stepper.
void draw_line_screen(int x0, int y0, int x1, int y1, uint8_t color, uint16_t mask,
                      const ClipRect& clip, bool xor_mode) {
  if (clip.empty()) return;
  const long dx = std::labs(long{x1} - x0), dy = -std::labs(long{y1} - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  long err = dx + dy;
  int bit = 15;
  long x = x0, y = y0;
  for (;;) {
    if ((mask >> bit) & 1) {
      if (clip.contains(static_cast<int>(x), static_cast<int>(y))) {
        uint8_t* p = state().surface.row(static_cast<int>(y)) + x;
        *p = xor_mode ? static_cast<uint8_t>(*p ^ color) : color;
      }
    }
    bit = (bit + 15) & 15;
    if (x == x1 && y == y1) break;
    const long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  ++state().content_serial;
}

}  // namespace brix::gfx
