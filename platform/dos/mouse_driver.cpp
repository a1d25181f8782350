// Interrupt 33h: the mouse driver, on the display's mouse. Mouse coordinates are frame pixels,
// doubled across in 320-pixel-wide modes as the PC's driver counted them; in text mode 8 per
// character cell.
#include <algorithm>

#include "platform/display/display.h"
#include "platform/dos/registers.h"
#include "platform/graphics/state.h"

namespace brix::dos {
namespace {

constexpr int kTextCellWidth = 8, kTextCellHeight = 16;  // of the text screen's frame

struct Range {
  int low = 0, high = 0;
  bool set = false;  // by the program; else the screen's own
};

struct MouseDriver {
  int shown = -1;  // the cursor shows at 0; hide counts down, show counts up to 0
  Range x_range, y_range;
};

MouseDriver g_driver;

bool in_text_mode() {
  const gfx::State& s = gfx::state();
  return !s.initialized || s.text_mode;
}

// The mouse's coordinates of the pointer's frame pixel.
int mouse_x(const console::PointerState& p) {
  if (in_text_mode()) return p.x / kTextCellWidth * 8;
  return p.frame_width == 320 ? p.x * 2 : p.x;
}
int mouse_y(const console::PointerState& p) {
  if (in_text_mode()) return p.y / kTextCellHeight * 8;
  return p.y;
}

// The screen's own range: all of it, in mouse coordinates.
Range screen_x_range(const console::PointerState& p) {
  if (in_text_mode()) return {0, 639};
  return {0, (p.frame_width == 320 ? 640 : p.frame_width) - 1};
}
Range screen_y_range(const console::PointerState& p) {
  if (in_text_mode()) return {0, 199};
  return {0, p.frame_height - 1};
}

int clamp_to(int v, const Range& range, const Range& screen) {
  const Range& r = range.set ? range : screen;
  return std::clamp(v, r.low, r.high);
}

uint16_t word(int v) {
  return static_cast<uint16_t>(v);
}

void report_position(const console::PointerState& p, Registers& r) {
  r.cx = word(clamp_to(mouse_x(p), g_driver.x_range, screen_x_range(p)));
  r.dx = word(clamp_to(mouse_y(p), g_driver.y_range, screen_y_range(p)));
}

void reset(display::Display& d, console::PointerState& p) {
  g_driver = MouseDriver{};
  d.show_pointer(false);
  for (console::PointerButton& b : p.button) b = console::PointerButton{};
  p.motion_x = p.motion_y = 0;
}

void set_range(Range& range, uint16_t a, uint16_t b) {
  const int low = static_cast<int16_t>(a), high = static_cast<int16_t>(b);
  range = {std::min(low, high), std::max(low, high), true};
}

void move_to(display::Display& d, const console::PointerState& p, int x, int y) {
  x = clamp_to(x, g_driver.x_range, screen_x_range(p));
  y = clamp_to(y, g_driver.y_range, screen_y_range(p));
  if (in_text_mode()) {
    d.move_pointer(x / 8 * kTextCellWidth, y / 8 * kTextCellHeight);
  } else {
    d.move_pointer(p.frame_width == 320 ? x / 2 : x, y);
  }
}

}  // namespace

void mouse_interrupt(Registers& r) {
  display::Display& d = display::active();
  const uint16_t function = r.ax;
  if (function == 0x03 || function == 0x05 || function == 0x06 || function == 0x0B)
    d.key_waiting();  // the window's mouse events come in here too
  console::PointerState* p = d.pointer();
  if (p == nullptr) {  // no mouse: the driver is not installed
    if (function == 0x00 || function == 0x21) r.ax = r.bx = 0;
    if (function == 0x03) r.bx = r.cx = r.dx = 0;
    return;
  }
  switch (function) {
    case 0x00:  // reset and status
    case 0x21:  // software reset
      reset(d, *p);
      r.ax = 0xFFFF;
      r.bx = 2;
      break;
    case 0x01:  // show the cursor
      if (g_driver.shown < 0 && ++g_driver.shown == 0) d.show_pointer(true);
      break;
    case 0x02:  // hide the cursor
      if (g_driver.shown-- == 0) d.show_pointer(false);
      break;
    case 0x03:  // position and buttons
      r.bx = static_cast<uint16_t>(p->buttons);
      report_position(*p, r);
      break;
    case 0x04:  // set the position
      move_to(d, *p, static_cast<int16_t>(r.cx), static_cast<int16_t>(r.dx));
      break;
    case 0x05:    // presses of one button
    case 0x06: {  // releases of one button
      const unsigned b = r.bx;
      r.ax = static_cast<uint16_t>(p->buttons);
      if (b >= static_cast<unsigned>(console::PointerState::kButtons)) {
        r.bx = r.cx = r.dx = 0;
        break;
      }
      console::PointerButton& s = p->button[b];
      console::PointerState at = *p;
      at.x = function == 0x05 ? s.press_x : s.release_x;
      at.y = function == 0x05 ? s.press_y : s.release_y;
      r.bx = word(function == 0x05 ? s.presses : s.releases);
      report_position(at, r);
      (function == 0x05 ? s.presses : s.releases) = 0;
      break;
    }
    case 0x07:  // horizontal range
      set_range(g_driver.x_range, r.cx, r.dx);
      break;
    case 0x08:  // vertical range
      set_range(g_driver.y_range, r.cx, r.dx);
      break;
    case 0x0B:  // motion since the last call, in mickeys (8 per 8 across, 16 per 8 down)
      r.cx = word(in_text_mode() || p->frame_width != 320 ? p->motion_x : p->motion_x * 2);
      r.dx = word(p->motion_y * 2);
      p->motion_x = p->motion_y = 0;
      break;
    case 0x24:  // driver version 8.05, a PS/2 mouse
      r.bx = 0x0805;
      r.cx = 0x0400;
      break;
    default:  // cursor shapes, event handlers, speeds, pages: nothing to change here
      break;
  }
}

}  // namespace brix::dos
