// Public border fill.
#include <graphics.h>
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/raster/flood_fill.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

void floodfill(int x, int y, int border) {
  const Canvas canvas = start_drawing_call();
  const ScreenPoint seed = to_screen(x, y);
  if (!canvas.clip.contains(seed.x, seed.y)) return;
  const auto border_color = static_cast<uint8_t>(border);
  const int sx = static_cast<int>(seed.x), sy = static_cast<int>(seed.y);
  // A seed on the border colour is no region at all: nothing is filled.
  if (canvas.surface.row(sy)[sx] == border_color) return;
  if (!flood_fill(sx, sy, border_color, fill_brush(), canvas)) set_error(grNoFloodMem);
}
