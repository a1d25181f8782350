// The display in a text terminal (libchafa): frames drawn with the best symbols and colours the
// terminal offers, fitted to its size with the mode's 4:3 shape, redrawn when the picture or
// the terminal size changes, at most 30 times a second. Keys come raw from standard input.
#pragma once

#include <memory>
#include <vector>

#include "platform/console/byte_key_reader.h"
#include "platform/display/display.h"
#include "platform/display/frame_pacer.h"
#include "platform/display/palette_lut.h"
#include "platform/display/terminal_session.h"

namespace brix::display {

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
  // Redraws if the picture or the terminal size changed and a frame is due.
  void service();
  void draw();
  bool picture_shown() const { return session_ && !text_mode_; }

  console::ByteKeyReader reader_;
  std::unique_ptr<TerminalSession> session_;
  FramePacer pacer_{33};       // frames
  FramePacer input_check_{5};  // keys read by kbhit
  uint32_t shown_content_serial_ = 0, shown_palette_serial_ = 0;
  bool dirty_ = true;
  int shown_width_ = 4, shown_height_ = 3;
  std::vector<uint32_t> argb_;
};

}  // namespace brix::display
