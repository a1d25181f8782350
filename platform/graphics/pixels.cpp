// Single pixels, viewport-relative.
#include <graphics.h>
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

// Colours use their low 8 bits, as every drawing colour of a 256-colour mode does.
void putpixel(int x, int y, int color) {
  State& s = state();
  const Canvas canvas = drawing_canvas(s);
  const int64_t sx = int64_t{s.viewport.left} + x, sy = int64_t{s.viewport.top} + y;
  if (!canvas.clip.contains(sx, sy)) return;
  mark_frame_changed(s);
  plot_unchecked(canvas.surface, static_cast<int>(sx), static_cast<int>(sy),
                 static_cast<uint8_t>(color));
}

unsigned getpixel(int x, int y) {
  const State& s = state();
  const int64_t sx = int64_t{s.viewport.left} + x, sy = int64_t{s.viewport.top} + y;
  if (sx < 0 || sx >= s.surface.width || sy < 0 || sy >= s.surface.height) return 0;
  return s.surface.row(static_cast<int>(sy))[sx];
}
