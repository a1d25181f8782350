// A scripted console for running screens headless: keys come from a schedule, every key
// wait records the frame it waits on, and console text is kept as well as printed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics.h"

namespace screens_test {

// The screen as it stood when the program waited for a key.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // screen coordinates, row by row
  bool text_mode = false;       // the text screen was shown instead of graphics
  viewporttype viewport{};      // in force at the wait

  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Forgets earlier keys, frames and console text, and queues these key codes (an extended
// key is 0 followed by its scan code).
void ScheduleKeys(const std::vector<int>& codes);
// kbhit reports no key for this many calls, then reports the queue as it is.
void HoldKeysForPolls(int polls);
// How often kbhit has been asked since the last ScheduleKeys.
int PollCount();
// Codes still waiting.
size_t KeysLeft();
// One frame per getch call, in order.
const std::vector<Frame>& Frames();
// Everything written through console_printf since the last ScheduleKeys.
const std::string& ConsoleText();

// The current screen, read now.
Frame CaptureScreen();

}  // namespace screens_test
