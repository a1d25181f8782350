// Read-only views of the state, and the background colour.
#include <graphics.h>
#include "platform/graphics/ega_palette.h"
#include "platform/graphics/palette.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

int getmaxx() {
  // Coordinates start at 0, so a surface 640 pixels wide gives 639.
  return state().surface.width - 1;
}

int getmaxy() {
  return state().surface.height - 1;
}

int getmaxcolor() {
  const ModeInfo* m = current_mode_info();
  // With no current mode description the answer is 255, the highest colour setbkcolor accepts
  // outside the EGA palette.
  return m != nullptr ? m->max_color : 255;
}

void getaspectratio(int* xasp, int* yasp) {
  const AspectRatio a = drawing_aspect(state());
  if (xasp != nullptr) *xasp = a.x;
  if (yasp != nullptr) *yasp = a.y;
}

void getaspectratio(int16_t* xasp, int16_t* yasp) {
  int x = 0, y = 0;
  // Goes through int locals, so the other overload fetches both values even when the caller passed
  // null for one.
  getaspectratio(&x, &y);
  if (xasp != nullptr) *xasp = static_cast<int16_t>(x);
  if (yasp != nullptr) *yasp = static_cast<int16_t>(y);
}

char* getdrivername() {
  return state().driver.name.data();
}

char* getmodename(int mode_number) {
  State& s = state();
  // The size is cast to int to keep the comparison signed. With 3 modes, number 3 is already
  // rejected.
  if (mode_number < s.driver.lowest_mode ||
      mode_number >= static_cast<int>(s.driver.modes.size())) {
    set_error(grInvalidMode);
    return context().session.invalid_mode_name;
  }
  // Points into the driver's own mode table, not at a copy, so writing through it changes the
  // state.
  return s.driver.modes[static_cast<size_t>(mode_number)].name.data();
}

void getviewsettings(viewporttype* viewport) {
  if (viewport == nullptr) return;
  const Viewport& v = state().viewport;
  viewport->left = static_cast<int16_t>(v.left);
  viewport->top = static_cast<int16_t>(v.top);
  viewport->right = static_cast<int16_t>(v.right);
  viewport->bottom = static_cast<int16_t>(v.bottom);
  viewport->clip = v.clip ? 1 : 0;
}

void getlinesettings(linesettingstype* lineinfo) {
  if (lineinfo == nullptr) return;
  const State& s = state();
  lineinfo->linestyle = static_cast<int16_t>(s.line_style);
  lineinfo->upattern = s.user_line_pattern;
  lineinfo->thickness = static_cast<int16_t>(s.thickness);
}

void getfillsettings(fillsettingstype* fillinfo) {
  if (fillinfo == nullptr) return;
  fillinfo->pattern = static_cast<int16_t>(state().fill_style);
  fillinfo->color = static_cast<int16_t>(state().fill_color);
}

void getfillpattern(char* pattern) {
  if (pattern == nullptr) return;
  // Writes exactly 8 bytes, one per pattern row, with no terminator, so the buffer must hold 8.
  for (size_t i = 0; i < 8; ++i) pattern[i] = static_cast<char>(state().user_fill[i]);
}

int getcolor() {
  return state().color;
}

int getbkcolor() {
  return state().bkcolor;
}

int getx() {
  return state().cp_x;
}

int gety() {
  return state().cp_y;
}

// Both branches check the range before they write, so a rejected colour leaves background and
// palette as they were.
void setbkcolor(int color) {
  State& s = state();
  if (ega_palette_in_force()) {  // a colour number 0-15: entry 0 takes its classic EGA value
    if (color < 0 || color > MAXCOLORS) return set_error(grError);
    // bkcolor keeps the number for getbkcolor, while entry 0 receives the EGA value mapped from
    // it.
    s.bkcolor = color;
    return set_ega_entry(s, 0, default_ega_value(color));
  }
  if (color < 0 || color > 255) return set_error(grError);
  s.bkcolor = color;
  // Pixels of colour 0 are the background: entry 0 shows the chosen colour.
  s.palette[0] = default_palette()[static_cast<size_t>(color)];
  // Colours above 127 turn negative in a signed char: 200 is stored as -56.
  s.palette16.colors[0] = static_cast<signed char>(color);
  bump_serial(s.palette_serial);
}
