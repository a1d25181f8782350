// Single pixels, viewport-relative. Programs call these a million times a frame, so each takes
// only the few loads and compares it needs: the surface's bounds as one unsigned compare per
// axis, the viewport's only while it clips, and everything else off the path of a pixel drawn.
#include <graphics.h>
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

namespace {

// Screen coordinates of viewport-relative (x, y); true when they name a pixel of the surface.
inline bool on_surface(const State& s, int x, int y, int64_t& sx, int64_t& sy) {
  sx = int64_t{s.viewport.left} + x;
  sy = int64_t{s.viewport.top} + y;
  return static_cast<uint64_t>(sx) < static_cast<uint64_t>(s.surface.width) &&
         static_cast<uint64_t>(sy) < static_cast<uint64_t>(s.surface.height);
}

}  // namespace

// Colours use their low 8 bits, as every drawing colour of a 256-colour mode does.
void putpixel(int x, int y, int color) {
  State& s = state();
  int64_t sx, sy;
  if (!on_surface(s, x, y, sx, sy)) {
    // Outside graphics the surface is empty, so the call that must report it ends here.
    if (!s.initialized) s.error = grNoInitGraph;
    return;
  }
  const Viewport& v = s.viewport;
  if (v.clip && (x < 0 || sx > v.right || y < 0 || sy > v.bottom)) return;
  // The pixel first: the serial's store could alias the surface's size, which would then be
  // read again.
  s.surface.pixels.data()[sy * s.surface.width + sx] = static_cast<uint8_t>(color);
  mark_frame_changed(s);
}

unsigned getpixel(int x, int y) {
  const State& s = state();
  int64_t sx, sy;
  if (!on_surface(s, x, y, sx, sy)) return 0;
  return s.surface.pixels.data()[sy * s.surface.width + sx];
}
