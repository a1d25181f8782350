// Public line calls: colour, line style, write mode, the current position and lines.
#include <climits>

#include <graphics.h>
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/raster/line_kernel.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

namespace {

int saturating_add(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return static_cast<int>(sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : sum);
}

// Any line with any pen, the canvas and the pen built from the settings.
[[gnu::noinline]] void stroke_relative_any(int x0, int y0, int x1, int y1) {
  State& s = state();
  const Canvas canvas = start_drawing_call(s);
  const Viewport& v = s.viewport;
  stroke_any_segment({int64_t{x0} + v.left, int64_t{y0} + v.top},
                     {int64_t{x1} + v.left, int64_t{y1} + v.top}, line_pen(), canvas, {});
}

// The common short line, solid, thin and copied, is told from the settings themselves and
// drawn before a pen or canvas is built: a line of a few pixels costs little more than its
// setup.
void stroke_relative(int x0, int y0, int x1, int y1) {
  State& s = state();
  if (s.line_style == SOLID_LINE && s.thickness == NORM_WIDTH && s.write_mode == COPY_PUT &&
      s.initialized) {
    const Viewport& v = s.viewport;
    if (draw_short_solid_line(s.surface, {int64_t{x0} + v.left, int64_t{y0} + v.top},
                              {int64_t{x1} + v.left, int64_t{y1} + v.top},
                              static_cast<uint8_t>(s.color), active_clip(s))) {
      mark_frame_changed(s);
      return;
    }
  }
  stroke_relative_any(x0, y0, x1, y1);
}

}  // namespace

void setcolor(int color) {
  state().color = color & 0xFF;
}

void setlinestyle(int linestyle, unsigned upattern, int thickness) {
  if (linestyle < SOLID_LINE || linestyle > USERBIT_LINE ||
      (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
    set_error(grError);
    return;
  }
  State& s = state();
  s.line_style = linestyle;
  if (linestyle == USERBIT_LINE) s.user_line_pattern = static_cast<uint16_t>(upattern);
  s.thickness = thickness;
}

void setwritemode(int mode) {
  if (mode == COPY_PUT || mode == XOR_PUT) state().write_mode = mode;
}

void moveto(int x, int y) {
  state().cp_x = x;
  state().cp_y = y;
}

void moverel(int dx, int dy) {
  State& s = state();
  moveto(saturating_add(s.cp_x, dx), saturating_add(s.cp_y, dy));
}

void lineto(int x, int y) {
  State& s = state();
  stroke_relative(s.cp_x, s.cp_y, x, y);
  moveto(x, y);
}

void linerel(int dx, int dy) {
  State& s = state();
  lineto(saturating_add(s.cp_x, dx), saturating_add(s.cp_y, dy));
}

void line(int x1, int y1, int x2, int y2) {
  stroke_relative(x1, y1, x2, y2);
}
