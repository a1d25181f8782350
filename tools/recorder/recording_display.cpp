/*
 * Answers the display's key calls from a countdown of polls instead of a keyboard; reading a key
 * hands the current picture to the sink and then restarts the countdown.
 */
#include "tools/recorder/recording_display.h"

#include <utility>

#include "platform/graphics/pages.h"

namespace brix::recorder {

RecordingDisplay::RecordingDisplay(FrameSink sink, const console::VgaFont& font)
    : sink_(std::move(sink)), font_(font) {}

void RecordingDisplay::set_polls_before_key(int polls) {
  polls_before_key_ = polls < 0 ? 0 : polls;
  polls_left_ = polls_before_key_;
}

// With polls_before_key_ at 2, two calls return false and the third returns true, as do later ones
// until read_key clears the pending key.
bool RecordingDisplay::key_waiting() {
  if (key_pending_) return true;
  if (polls_left_ > 0) {
    --polls_left_;
    return false;
  }
  key_pending_ = true;
  return true;
}

int RecordingDisplay::read_key() {
  if (in_text_mode()) {
    console::render_text_screen(text_screen(), font_, text_surface_);
    const gfx::Palette256 palette = console::text_screen_palette(text_screen());
    sink_(ScreenFrame{text_surface_, palette, true});
  } else {
    const gfx::State& s = gfx::state();
    sink_(ScreenFrame{gfx::visible_frame(), s.palette, false});
  }
  key_pending_ = false;
  polls_left_ = polls_before_key_;
  return kAnswerKey;
}

}  // namespace brix::recorder
