#include "text_test_support.h"

#include <algorithm>

#include "text/font_cache.h"

namespace brix::test {

void fresh_screen(int width, int height) {
  gfx::init_for_test(width, height);
  gfx::state().driver_path = BRIX_FONT_DIR;
  gfx::unload_fonts();
}

void set_view(int left, int top, int right, int bottom, bool clip) {
  gfx::state().viewport = {left, top, right, bottom, clip};
}

int take_error() {
  const int e = gfx::state().error;
  gfx::state().error = grOk;
  return e;
}

long ink_count() {
  const auto& p = gfx::state().surface.pixels;
  return static_cast<long>(std::count_if(p.begin(), p.end(), [](uint8_t v) { return v != 0; }));
}

gfx::ClipRect ink_box() {
  const gfx::Surface& s = gfx::state().surface;
  gfx::ClipRect box{s.width, s.height, -1, -1};
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      if (s.row(y)[x]) {
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x);
        box.y1 = std::max(box.y1, y);
      }
  return box;
}

std::string picture(int x0, int y0, int x1, int y1) {
  const gfx::Surface& s = gfx::state().surface;
  std::string out;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) out += s.row(y)[x] ? '#' : '.';
    out += '\n';
  }
  return out;
}

}  // namespace brix::test
