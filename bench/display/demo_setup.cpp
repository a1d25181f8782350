/*
 * Prepares the display for a benchmark, either through the graphics driver and the demo's own
 * Initialize or by writing a picture straight into the surface.
 */
#include "bench/display/demo_setup.h"

#include <graphics.h>
#include "demo/shell/demo.h"
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::bench {

bool enter_demo_mode(int16_t mode) {
  GraphDriver = static_cast<int16_t>(installuserdriver("BRIX256", detectBRIX));
  GraphMode = 0;
  initgraph(&GraphDriver, &GraphMode, "");
  if (graphresult() != grOk) return false;
  GraphMode = mode;
  Initialize();
  return getgraphmode() == mode;
}

void show_test_picture(int width, int height) {
  brix::test::fresh_screen(width, height);
  // Pixel (85, 50) gets 85 / 40 + 16 * (50 / 48) = 18.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      gfx::state().surface.row(y)[x] = static_cast<uint8_t>(x / 40 + 16 * (y / 48));
  ++gfx::state().content_serial;
  gfx::observer()->graphics_entered(0);
}

}  // namespace brix::bench
