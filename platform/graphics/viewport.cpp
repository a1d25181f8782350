// The viewport and clearing the screen.
#include <algorithm>
#include <cstring>

#include <graphics.h>
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

namespace {

// Callers must have cut r to the surface.
void clear_rect(Surface& surface, const ClipRect& r) {
  // Both edges are inclusive, hence the + 1: x0 = 10 and x1 = 19 clear 10 bytes in each row.
  const auto width = static_cast<size_t>(r.x1 - r.x0 + 1);
  for (int y = r.y0; y <= r.y1; ++y) std::memset(surface.row(y) + r.x0, 0, width);
}

}  // namespace

void setviewport(int left, int top, int right, int bottom, int clip) {
  State& s = state();
  if (!s.initialized) return set_error(grNoInitGraph);
  // The right and bottom edges are inclusive too, so 639 is the largest right accepted at width
  // 640. A rejected call leaves the old viewport and position untouched.
  if (left < 0 || top < 0 || right >= s.surface.width || bottom >= s.surface.height ||
      left > right || top > bottom)
    return set_error(grError);
  s.viewport = {left, top, right, bottom, clip != 0};
  s.cp_x = s.cp_y = 0;
}

// The whole screen, whatever the viewport.
void cleardevice() {
  State& s = state();
  Surface& surface = start_drawing_call(s).surface;
  std::fill(surface.pixels.begin(), surface.pixels.end(), uint8_t{0});
  s.cp_x = s.cp_y = 0;
}

void clearviewport() {
  State& s = state();
  const Viewport& v = s.viewport;
  // Cutting to the surface here meets clear_rect's precondition; the viewport's clip flag plays no
  // part.
  const ClipRect r{std::max(v.left, 0), std::max(v.top, 0), std::min(v.right, s.surface.width - 1),
                   std::min(v.bottom, s.surface.height - 1)};
  Surface& surface = start_drawing_call(s).surface;
  // An inverted rectangle could give a negative width, which as size_t becomes a huge memset
  // length.
  if (!r.empty()) clear_rect(surface, r);
  s.cp_x = s.cp_y = 0;
}
