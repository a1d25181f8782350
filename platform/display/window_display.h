// The display in a desktop window (SDL2, drawn in software into the window's own framebuffer):
// the frame scaled with crisp pixels to the window, in the mode's shape, shown when the program
// waits and only when it changed, at most at the refresh rate. A program spinning on kbhit is
// put to sleep between frames (poll_throttle.h). The window follows each mode's size until the
// user sizes it; then that size stays. Alt+Enter toggles fullscreen, Alt+I whole multiples
// only, Print Screen writes a screenshot; these keys never reach the program. Closing the
// window ends the program with status 1, as ESC at a prompt does; losing the display server
// ends it with one line on standard error and status 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/console/byte_key_reader.h"
#include "platform/console/vga_font.h"
#include "platform/display/display.h"
#include "platform/display/frame_pacer.h"
#include "platform/display/frame_scaler.h"
#include "platform/display/poll_throttle.h"
#include "platform/display/tone_output.h"
#include "platform/graphics/state.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace brix::display {

enum class WindowCommand : int;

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
  console::PointerState* pointer() override { return &pointer_; }
  void show_pointer(bool shown) override;
  void move_pointer(int x, int y) override;
  void tone(unsigned hertz) override { tone_.set(hertz); }
  unsigned keyboard_flags() const override;
  GraphicsStdout graphics_stdout() const override {
    return window_ != nullptr ? GraphicsStdout::kPictureAndStdout : GraphicsStdout::kStdoutOnly;
  }
  void stdout_text_drawn(bool prompt) override;

  // The window's title, e.g. "BRIXDEMO — 640 x 480 x 256"; empty while no window is open.
  std::string title() const;
  // Handles waiting events and shows the frame if it changed, whether due or not (tests,
  // benchmarks).
  void refresh();
  // How many frames were shown so far.
  uint64_t frames_presented() const { return frames_presented_; }

 private:
  // Standard input ends only for the keys read before the window opens.
  bool input_ended() const override { return window_ == nullptr && stdin_keys_.ended(); }

  // What the window shows now: the graphics surface, or the text screen while in text mode.
  struct Shown {
    const gfx::Surface* frame;
    const gfx::Palette256* palette;
    uint32_t palette_serial;
    int shape_width, shape_height;
  };

  WindowDisplay();
  void open_window(int width, int height);
  void close_window();
  void handle_events();
  // Sleeps until an event comes or `timeout_ms` pass (-1: without limit), then handles events.
  void wait_events(int timeout_ms);
  void handle(const SDL_Event& event);
  // The pointer at window pixel (x, y), as a frame pixel of what is shown.
  void pointer_at(int x, int y);
  void command(WindowCommand which);
  bool picture_pending() const;
  Shown shown();
  void present();
  void draw_into(SDL_Surface* out, const Shown& what, bool whole);
  [[noreturn]] void end_program();

  SDL_Window* window_ = nullptr;
  SDL_Surface* staging_ = nullptr;  // for a window whose pixels are not 32 bits wide
  int shape_width_ = 4, shape_height_ = 3;
  int requested_width_ = 0, requested_height_ = 0;
  bool user_sized_ = false;  // the user gave the window its size: it stays
  bool fullscreen_ = false;
  bool whole_multiples_ = false;
  bool swallow_text_ = false;  // the text of a key the window kept

  std::vector<uint32_t> table_ = std::vector<uint32_t>(256);
  const gfx::Palette256* table_palette_ = nullptr;
  uint32_t table_palette_serial_ = 0;
  uint32_t table_format_ = 0;
  Placement placement_;
  int mapped_frame_width_ = 0, mapped_frame_height_ = 0;
  std::vector<int> columns_, rows_;

  uint32_t shown_content_serial_ = 0, shown_palette_serial_ = 0, shown_text_serial_ = 0;
  bool shown_text_mode_ = false;
  bool dirty_ = true;  // exposed, resized or switched: draw the whole window again
  FramePacer pacer_{16};
  PollThrottle throttle_;
  uint64_t frames_presented_ = 0;

  // Keys while no window is open (before graphics or after it), so getch never waits in vain.
  console::ByteKeyReader stdin_keys_;

  bool scan_codes_wanted_ = false;
  std::vector<uint8_t> scan_codes_;
  console::PointerState pointer_;
  ToneOutput tone_;

  console::VgaFont font_;
  gfx::Surface text_surface_;
  gfx::Palette256 text_palette_{};
};

}  // namespace brix::display
