// The display in a desktop window (SDL2, drawn in software into the window's own framebuffer):
// the frame scaled with crisp pixels to the window, in the mode's shape, shown when it changed,
// at most at the refresh rate. A program spinning on kbhit is put to sleep between frames
// (poll_throttle.h).
//
// Everything SDL does runs on the window's own thread (window_loop.h); this side, on the
// program's thread, hands it a copy of the picture at the program's console calls and takes the
// keys, scan codes and mouse events it collected. While the program is away from the console
// (computing, or blocked in getchar), the window's thread shows the frame by itself. Closing the
// window ends the program with status 1, as ESC at a prompt does; losing the display server ends
// it with one line on standard error and status 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/console/byte_key_reader.h"
#include "platform/console/vga_font.h"
#include "platform/display/display.h"
#include "platform/display/frame_pacer.h"
#include "platform/display/poll_throttle.h"
#include "platform/display/window_link.h"
#include "platform/graphics/state.h"

namespace brix::display {

class WindowLoop;

class WindowDisplay final : public Display {
 public:
  // A window display if a display server answers, else nullptr. Opens no window yet.
  static std::unique_ptr<WindowDisplay> open();
  ~WindowDisplay() override;

  void graphics_entered(int mode) override;
  void text_mode_entered() override;
  void graphics_closed() override;
  bool key_waiting() override;
  int read_key() override;
  void wait(unsigned milliseconds) override;

  // dos.h's keyboard port, mouse and speaker: real scan codes, the window's mouse in frame
  // pixels, the system pointer shown or hidden over the window, the tone through SDL audio.
  void take_scan_codes(std::vector<uint8_t>& out) override;
  void want_scan_codes(bool wanted) override;
  console::PointerState* pointer() override;
  void show_pointer(bool shown) override;
  void move_pointer(int x, int y) override;
  void tone(unsigned hertz) override;
  unsigned keyboard_flags() const override;
  ScreenStdout screen_stdout() const override {
    return window_open_ ? ScreenStdout::kPictureAndStdout : ScreenStdout::kStdoutOnly;
  }

  // The window's title, e.g. "BRIXDEMO — 640 x 480 x 256"; empty while no window is open.
  std::string title() const;
  // How many frames were shown so far.
  uint64_t frames_presented() const { return link_.frames_presented.load(); }

 private:
  // Standard input ends only for the keys read before the window opens.
  bool input_ended() const override { return !window_open_ && stdin_keys_.ended(); }

  WindowDisplay();
  // Takes what the window's thread collected for the program; ends the program when the
  // window was closed.
  void take_from_window();
  bool picture_pending() const;
  // Hands the current picture (graphics frame or text screen) to the window's thread.
  void hand_picture();
  void hand_if_due();
  // Sleeps until the window's thread brings something or `timeout_ms` pass (-1: no limit).
  void wait_for_window(int timeout_ms);
  void enter_wait() { link_.away.enter_wait(); }
  void leave_wait();
  [[noreturn]] void end_program();

  mutable WindowLink link_;
  std::unique_ptr<WindowLoop> loop_;
  bool window_open_ = false;
  int shape_width_ = 4, shape_height_ = 3;

  uint32_t handed_content_serial_ = 0, handed_palette_serial_ = 0, handed_text_serial_ = 0;
  bool handed_text_mode_ = false;
  bool hand_due_ = true;  // a new mode or screen: hand it whatever the serials say
  uint64_t pixels_version_ = 0;
  FramePacer pacer_{16};
  PollThrottle throttle_;

  // Keys while no window is open (before graphics or after it), so getch never waits in vain.
  console::ByteKeyReader stdin_keys_;

  std::vector<uint8_t> scan_codes_;
  console::PointerState pointer_;

  console::VgaFont font_;
  gfx::Surface text_surface_;
};

}  // namespace brix::display
