// The recorder's display: no screen, a virtual clock and a fixed key schedule. Every key wait
// is answered at once with Enter, after handing the frame on screen to a sink; a loop that runs
// until a key is waiting sees one after a set number of polls.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/console/vga_font.h"
#include "platform/display/display.h"
#include "platform/graphics/state.h"

namespace brix::recorder {

// What is on screen at a key wait: the graphics frame, or the text screen rendered with the
// VGA font while graphics is left for text mode.
struct ScreenFrame {
  const gfx::Surface& surface;
  const gfx::Palette256& palette;
  bool text_mode;
};

class RecordingDisplay final : public display::Display {
 public:
  static constexpr int kAnswerKey = 13;  // Enter: continues everywhere, ends nothing

  using FrameSink = std::function<void(const ScreenFrame&)>;
  // The font draws the text screen; it must outlive the display.
  RecordingDisplay(FrameSink sink, const console::VgaFont& font);

  // How many polls of kbhit answer "no key" before one is waiting; counted afresh after every
  // key read.
  void set_polls_before_key(int polls);
  // Milliseconds that delay has advanced the virtual clock so far.
  int64_t clock_ms() const { return clock_ms_; }

  bool key_waiting() override;
  int read_key() override;
  void wait(unsigned milliseconds) override { clock_ms_ += milliseconds; }

 private:
  FrameSink sink_;
  const console::VgaFont& font_;
  gfx::Surface text_surface_;
  int polls_before_key_ = 0;
  int polls_left_ = 0;
  bool key_pending_ = false;
  int64_t clock_ms_ = 0;
};

}  // namespace brix::recorder
