/*
 * Puts the graphics library's global state back to a known start, then optionally opens a session
 * on it. One way fills in the driver fields and surface by hand, without initgraph; the other goes
 * through installuserdriver and initgraph. Both reset first, so nothing carries over from an
 * earlier test.
 */
#include "tests/support/seams/fresh_graphics.h"

#include <graphics.h>
#include "platform/graphics/default_palette.h"
#include "platform/graphics/state.h"

namespace brix::test {

void reset_graphics() {
  gfx::reset_session();
  gfx::State& s = gfx::state();
  s.error = grOk;
  s.driver_file.clear();
  s.font_file.clear();
  gfx::Context& c = gfx::context();
  c.user_drivers.clear();
  c.user_fonts.clear();
  c.linked_fonts = {};
  // The default comes from a new Context, so it follows the library if that value changes.
  c.graph_buf_size = gfx::Context{}.graph_buf_size;
}

void fresh_screen(int width, int height, const std::string& font_dir) {
  reset_graphics();
  gfx::State& s = gfx::state();
  s.driver.name = "TEST";
  s.driver.modes = {gfx::ModeInfo{width, height, 10000, 10000, "TEST MODE"}};
  s.driver.default_palette = gfx::make_default_palette();
  s.driver_loaded = true;
  s.driver_path = font_dir;
  s.initialized = true;
  s.surface.resize(width, height);
  gfx::reset_drawing_state();
}

int fresh_mode(int mode) {
  reset_graphics();
  // The returned driver number is what initgraph needs to find the installed driver.
  int driver = installuserdriver("BRIX256", static_cast<int (*)()>(nullptr));
  const std::string dir = run_directory();
  initgraph(&driver, &mode, dir.c_str());
  return graphresult();
}

std::string run_directory() {
  return BRIX_RUN_DIR;
}

}  // namespace brix::test
