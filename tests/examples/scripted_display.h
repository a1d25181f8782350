// A display for running an example program inside the test: keys from a script, each after a
// set number of polls (kbhit, and the mouse's queries); delays cost nothing; the frame at every
// getch is kept; a mouse the test moves between polls, or none.
#pragma once

#include <functional>
#include <vector>

#include "platform/console/key_codes.h"
#include "platform/display/display.h"
#include "platform/graphics/pages.h"
#include "platform/graphics/state.h"

namespace brix::test {

struct ShownFrame {
  gfx::Surface surface;
  gfx::Palette256 palette{};
  uint8_t at(int x, int y) const { return surface.row(y)[x]; }
};

class ScriptedDisplay final : public display::Display {
 public:
  ScriptedDisplay(std::vector<console::Key> script, int polls_before_each)
      : script_(std::move(script)),
        polls_between_(polls_before_each),
        polls_left_(polls_before_each) {}

  bool key_waiting() override {
    if (on_poll) on_poll(polls_);
    ++polls_;
    if (!keys_.empty() || next_ >= script_.size()) return true;  // the end of the script: ESC
    if (polls_left_ > 0) {
      --polls_left_;
      return false;
    }
    keys_.push(script_[next_++]);
    polls_left_ = polls_between_;
    return true;
  }
  int read_key() override {
    frames.push_back({gfx::visible_frame(), gfx::state().palette});
    if (keys_.empty()) {
      if (next_ >= script_.size()) return console::kEscape;
      keys_.push(script_[next_++]);
    }
    polls_left_ = polls_between_;
    return keys_.pop();
  }
  void wait(unsigned milliseconds) override { waited_ms += milliseconds; }
  console::PointerState* pointer() override { return with_mouse ? &mouse : nullptr; }

  std::vector<ShownFrame> frames;  // at every getch
  unsigned long waited_ms = 0;
  bool with_mouse = false;
  console::PointerState mouse;
  std::function<void(int poll)> on_poll;  // before each poll answers

 private:
  std::vector<console::Key> script_;
  size_t next_ = 0;
  int polls_between_;
  int polls_left_;
  int polls_ = 0;
};

// Makes a scripted display active and returns it.
inline ScriptedDisplay& use_scripted_display(std::vector<console::Key> script,
                                             int polls_before_each) {
  auto owned = std::make_unique<ScriptedDisplay>(std::move(script), polls_before_each);
  ScriptedDisplay& d = *owned;
  display::set_active(std::move(owned));
  return d;
}

}  // namespace brix::test
