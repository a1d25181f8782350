// The display in a desktop window (SDL2): the frame scaled with crisp pixels into a resizable
// window of the mode's shape, shown when the program waits, at most at the refresh rate.
// Closing the window ends the program with status 1, as ESC at a prompt does.
#pragma once

#include <memory>
#include <string>

#include "platform/console/byte_key_reader.h"
#include "platform/console/vga_font.h"
#include "platform/display/display.h"
#include "platform/display/frame_pacer.h"
#include "platform/display/palette_lut.h"
#include "platform/graphics/state.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace brix::display {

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

  // The window's title, e.g. "BRIXDEMO — 640 x 480 x 256"; empty while no window is open.
  std::string title() const;
  // Pumps events and shows the frame if it changed, whether due or not (tests, benchmarks).
  void refresh();
  // How many frames were shown so far.
  uint64_t frames_presented() const { return frames_presented_; }

 private:
  WindowDisplay();
  void open_window(int width, int height, int shown_width, int shown_height);
  void close_window();
  void service();
  void handle(const SDL_Event& event);
  void present();
  [[noreturn]] void end_program();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_width_ = 0, texture_height_ = 0;
  int shown_width_ = 0, shown_height_ = 0;  // the frame's shape on the screen

  ArgbTable table_{};
  const gfx::Palette256* table_palette_ = nullptr;
  uint32_t table_palette_serial_ = 0;
  uint32_t shown_content_serial_ = 0, shown_palette_serial_ = 0, shown_text_serial_ = 0;
  bool dirty_ = true;  // exposed, resized or switched: show again whatever the serials say
  int64_t last_present_ms_ = 0;
  FramePacer pacer_{16};
  uint64_t frames_presented_ = 0;

  // Keys while no window is open (before graphics or after it), so getch never waits in vain.
  console::ByteKeyReader stdin_keys_;

  console::VgaFont font_;
  bool font_tried_ = false;
  gfx::Surface text_surface_;
  gfx::Palette256 text_palette_{};
};

// The program's name for window titles: /proc/self/comm, else "brix".
std::string program_name();

}  // namespace brix::display
