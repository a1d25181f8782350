// The display in a text terminal: frames drawn by TerminalPicture (pixels or symbols), fitted
// to the terminal with the mode's 4:3 shape, redrawn where the picture changed, whole after a
// resize, at most 30 times a second and never faster than the terminal takes the output or than
// a fifth of a core allows. A program spinning on kbhit sleeps between frames
// (poll_throttle.h). Keys come raw from standard input.
#pragma once

#include <memory>

#include "platform/console/byte_key_reader.h"
#include "platform/display/display.h"
#include "platform/display/frame_pacer.h"
#include "platform/display/poll_throttle.h"
#include "platform/display/terminal_session.h"

namespace brix::display {

class TerminalPicture;

class TerminalDisplay final : public Display {
 public:
  TerminalDisplay();
  ~TerminalDisplay() override;

  void graphics_entered(int mode) override;
  void text_mode_entered() override;
  void graphics_closed() override;
  bool key_waiting() override;
  int read_key() override;
  void wait(unsigned milliseconds) override;

 private:
  // Takes a resize into account and redraws if the picture changed and a frame is due.
  void service();
  void draw();
  bool picture_shown() const { return session_ && !text_mode_; }
  bool picture_pending() const;
  // Waits up to `timeout_ms` (-1: without limit) for keys, a resize or a continue.
  void wait_for_input(int timeout_ms);

  console::ByteKeyReader reader_;
  std::unique_ptr<TerminalSession> session_;
  std::unique_ptr<TerminalPicture> picture_;
  FramePacer pacer_{33};
  PollThrottle throttle_;
  uint32_t shown_content_serial_ = 0, shown_palette_serial_ = 0;
  bool dirty_ = true;
  int shape_width_ = 4, shape_height_ = 3;
};

}  // namespace brix::display
