/*
 * Turns the current drawing surface into text, so raster tests can compare it with a picture
 * written in the source, and sets up the state they draw in. A test starts a surface, may then
 * narrow the viewport, draws, and compares the two strings; both end each row, the last included,
 * with a newline.
 */
#include "tests/graphics_raster/surface_picture.h"

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx::test {

std::string surface_picture() {
  const Surface& s = state().surface;
  std::string out;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      const uint8_t c = s.row(y)[x];
      out += c < 4 ? ".#+o"[c] : '?';
    }
    out += '\n';
  }
  return out;
}

std::string picture(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* r : rows) (out += r) += '\n';
  return out;
}

void start_surface(int width, int height) {
  brix::test::fresh_screen(width, height);
  setcolor(1);
  setfillstyle(SOLID_FILL, 2);
}

void set_test_viewport(int left, int top, int right, int bottom, bool clip) {
  state().viewport = {left, top, right, bottom, clip};
  state().cp_x = state().cp_y = 0;
}

bool outside_viewport_untouched() {
  const State& st = state();
  const Viewport& v = st.viewport;
  for (int y = 0; y < st.surface.height; ++y) {
    for (int x = 0; x < st.surface.width; ++x) {
      // All four edges belong to the viewport: with left 2 and right 5, columns 1 and 6 must still
      // be 0.
      const bool inside = x >= v.left && x <= v.right && y >= v.top && y <= v.bottom;
      if (!inside && st.surface.row(y)[x] != 0) return false;
    }
  }
  return true;
}

}  // namespace brix::gfx::test
