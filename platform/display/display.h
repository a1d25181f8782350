// Where frames go and keys come from: a window, a terminal, or nothing (headless). The console
// (getch, kbhit, delay) and the graphics lifecycle talk to the one active display.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/console/key_queue.h"
#include "platform/console/pointer_state.h"
#include "platform/console/text_screen.h"

namespace brix::display {

class Display {
 public:
  virtual ~Display() = default;

  // The graphics lifecycle, as the graphics observer reports it.
  virtual void graphics_entered(int mode);
  virtual void text_mode_entered();
  virtual void graphics_closed();

  // kbhit: true while a key code waits; cheap when nothing is due.
  virtual bool key_waiting() = 0;
  // getch: the next key code, sleeping until one comes.
  virtual int read_key() = 0;
  // delay: waits the milliseconds while the display stays responsive.
  virtual void wait(unsigned milliseconds) = 0;
  // Console text printed while in text mode lands on the text screen.
  virtual void text_output(std::string_view text);

  // Where the program's standard output goes while graphics, or after restorecrtmode the text
  // screen, is shown. On the PC the BIOS wrote it on the screen; a display a person looks at
  // shows it on the picture (beside standard output, or alone where standard output carries the
  // picture); headless it stays standard output's.
  enum class ScreenStdout { kStdoutOnly, kPictureAndStdout, kPictureOnly };
  virtual ScreenStdout screen_stdout() const { return ScreenStdout::kStdoutOnly; }

  // What dos.h reaches. The PC scan codes (make, break, E0 before grey keys) of the keys typed
  // since the last call, collected only while wanted; here made up from the keys read. Once the
  // input has ended and `out` is empty, ESC's strokes, as getch gives ESC then: a game that
  // reads the keyboard only through port 60h ends too.
  virtual void take_scan_codes(std::vector<uint8_t>& out);
  virtual void want_scan_codes(bool wanted) { keys_.keep_recent(wanted); }
  // The mouse, where the display has one (nullptr: none); showing its pointer, moving it to a
  // frame pixel.
  virtual console::PointerState* pointer() { return nullptr; }
  virtual void show_pointer(bool shown) { (void)shown; }
  virtual void move_pointer(int x, int y) {
    (void)x;
    (void)y;
  }
  // A square-wave tone of `hertz` (0: silence) where the display can sound one.
  virtual void tone(unsigned hertz) { (void)hertz; }
  // Shift, Ctrl, Alt and lock keys held, as the BIOS keeps them at 0040:0017.
  virtual unsigned keyboard_flags() const { return 0; }

  bool in_text_mode() const { return text_mode_; }
  const console::TextScreen& text_screen() const { return text_screen_; }
  console::TextScreen& text_screen() { return text_screen_; }
  // Changed whenever graphics is entered, left for text mode or closed; never the same on two
  // displays.
  uint32_t lifecycle_serial() const { return lifecycle_serial_; }

 protected:
  // True once the keys have run out for good (a headless or piped standard input at its end).
  virtual bool input_ended() const { return false; }
  // Called when take_scan_codes gives the end of input's ESC.
  virtual void end_escape_struck() {}

  console::KeyQueue keys_;
  console::TextScreen text_screen_;
  bool text_mode_ = false;
  uint32_t lifecycle_serial_ = 0;
};

// Rows at which the current frame of `mode` is shown so that its pixels keep their shape
// (xasp wide for yasp high): modes 0 and 1 come out as 4:3 screens. At least 1.
int shaped_height(int mode);

// The active display, the one slot of the process, chosen at the first need: a window when a
// display server answers, else the terminal when standard output is one, else headless with
// keys from standard input (raw when it is a terminal).
Display& active();

// Replaces the active display (the recorder, tests): the old one is shut down first. nullptr
// empties the slot, its start value: the next need chooses again.
void set_active(std::unique_ptr<Display> display);

}  // namespace brix::display
