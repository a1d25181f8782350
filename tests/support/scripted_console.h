// A console for in-process screen tests: keys come from a script, kbhit answers "no key" a
// set number of times per wait, and the frame is recorded whenever the program waits.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <graphics.h>
#include "platform/graphics/state.h"

namespace brix::demo_test {

// A copy of the screen and its palette at one moment.
struct Frame {
  brix::gfx::Surface surface;
  brix::gfx::Palette256 palette{};
  bool text_mode = false;   // the text screen was shown instead of graphics
  viewporttype viewport{};  // in force at that moment, screen coordinates

  uint8_t at(int x, int y) const { return surface.row(y)[x]; }
};

// The frame as the graphics library holds it now.
Frame CurrentFrame();

struct ConsoleScript {
  std::deque<int> keys;            // what getch returns, in order (extended keys: 0, scan code)
  int polls_per_wait = 1;          // kbhit answers 0 this many times before each key
  bool record_delays = false;      // keep the frame at every delay call
  FILE* echo = nullptr;            // console_printf also writes here (death tests: stderr)
  std::function<void()> on_kbhit;  // called on every kbhit, before it answers
  std::function<void()> on_getch;  // called on every getch, before it answers

  // Filled while the program runs.
  std::vector<Frame> prompts;  // the frame at every getch
  std::vector<Frame> delays;   // the frame at every delay, when recorded
  int kbhit_calls = 0;
  int delay_calls = 0;
  unsigned delayed_ms = 0;
  std::string output;  // everything console_printf printed
};

// The one script the fake console follows; Reset() starts a fresh one.
ConsoleScript& Script();
void ResetScript();
// A fresh script with these keys, where kbhit answers "no key" `polls_per_wait` times before
// each of them.
void ScheduleKeys(const std::vector<int>& keys, int polls_per_wait = 0);

}  // namespace brix::demo_test
