#include "platform/display/display.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/console/scan_codes.h"
#include "platform/display/display_observer.h"
#include "platform/display/headless_display.h"
#include "platform/display/terminal_display.h"
#include "platform/display/window_display.h"
#include "platform/graphics/pages.h"
#include "platform/graphics/state.h"

extern "C" {
extern const int brix_display_wired;
const int brix_display_wired = 1;
}

namespace brix::display {
namespace {

// Whatever reaches the display (the console's calls do) has graphics report its lifecycle to
// it from the start, with no call of the program's own. A program that only draws and waits
// with the C library (getchar, sleep) reaches none of it: its link names brix_display_wired
// as undefined (the library's link options do), which brings this object in.
const bool g_registered = [] {
  gfx::set_observer(&display_observer());
  return true;
}();

std::unique_ptr<Display>& slot() {
  static std::unique_ptr<Display> display;
  return display;
}

std::unique_ptr<Display> choose() {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
    if (auto window = WindowDisplay::open()) return window;
  }
  if (::isatty(STDOUT_FILENO)) return std::make_unique<TerminalDisplay>();
  return std::make_unique<HeadlessDisplay>(STDIN_FILENO);
}

// One count for every display, so that a display put in the place of another (at the same
// address, perhaps) never repeats the serial the console last saw.
uint32_t next_lifecycle_serial() {
  static uint32_t serial = 0;
  return ++serial;
}

}  // namespace

void Display::graphics_entered(int) {
  text_mode_ = false;
  lifecycle_serial_ = next_lifecycle_serial();
}

void Display::text_mode_entered() {
  text_mode_ = true;
  text_screen_.clear();
  lifecycle_serial_ = next_lifecycle_serial();
}

void Display::graphics_closed() {
  text_mode_ = false;
  lifecycle_serial_ = next_lifecycle_serial();
}

void Display::text_output(std::string_view text) {
  if (text_mode_) text_screen_.write(text);
}

void Display::take_scan_codes(std::vector<uint8_t>& out) {
  for (const console::Key& key : keys_.take_recent()) console::append_key_strokes(key, out);
  if (out.empty() && input_ended()) {
    console::append_key_strokes(console::ascii_key(console::kEscape), out);
    end_escape_struck();
  }
}

int shaped_height(int mode) {
  const gfx::AspectRatio a = gfx::mode_aspect(mode);
  const int xasp = std::max(1, a.x), yasp = std::max(1, a.y);
  const int h = std::max(1, gfx::visible_frame().height);
  return std::max(1, static_cast<int>(int64_t{h} * yasp / xasp));
}

Display& active() {
  auto& d = slot();
  if (!d) d = choose();
  return *d;
}

void set_active(std::unique_ptr<Display> display) {
  auto& d = slot();
  d.reset();
  d = std::move(display);
}

}  // namespace brix::display
