// Single pixels, viewport-relative.
#include <graphics.h>
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

// Colours use their low 8 bits, as every drawing colour of a 256-colour mode does.
void putpixel(int x, int y, int color) {
  State& s = state();
  const long long sx = static_cast<long long>(s.viewport.left) + x;
  const long long sy = static_cast<long long>(s.viewport.top) + y;
  const ClipRect clip = active_clip();
  if (sx < clip.x0 || sx > clip.x1 || sy < clip.y0 || sy > clip.y1) return;
  plot_unchecked(static_cast<int>(sx), static_cast<int>(sy), static_cast<uint8_t>(color));
  ++s.content_serial;
}

unsigned getpixel(int x, int y) {
  const State& s = state();
  const long long sx = static_cast<long long>(s.viewport.left) + x;
  const long long sy = static_cast<long long>(s.viewport.top) + y;
  if (sx < 0 || sx >= s.surface.width || sy < 0 || sy >= s.surface.height) return 0;
  return s.surface.row(static_cast<int>(sy))[sx];
}
