/*
 * Stands in for the console calls getch, kbhit, delay and console_printf, all fed from one shared
 * Script. ScheduleKeys replaces the whole Script, so HoldKeysForPolls takes effect only when
 * called after it. delay returns at once, so timed drawing does not slow a test.
 */
#include "scripted_console.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <deque>

#include "conio.h"
#include "state.h"

namespace screens_test {
namespace {

struct Script {
  std::deque<int> keys;
  int polls_to_hold = 0;
  int polls = 0;
  std::vector<Frame> frames;
  std::string console;
};

Script& script() {
  static Script s;
  return s;
}

}  // namespace

void ScheduleKeys(const std::vector<int>& codes) {
  script() = Script{};
  script().keys.assign(codes.begin(), codes.end());
}

void HoldKeysForPolls(int polls) {
  script().polls_to_hold = polls;
}

int PollCount() {
  return script().polls;
}

size_t KeysLeft() {
  return script().keys.size();
}

const std::vector<Frame>& Frames() {
  return script().frames;
}

const std::string& ConsoleText() {
  return script().console;
}

Frame CaptureScreen() {
  const brix::gfx::State& s = brix::gfx::state();
  Frame frame;
  frame.width = s.surface.width;
  frame.height = s.surface.height;
  // The frame owns a copy of the pixels, so later drawing leaves it unchanged.
  frame.pixels = s.surface.pixels;
  frame.text_mode = s.text_mode;
  getviewsettings(&frame.viewport);
  return frame;
}

}  // namespace screens_test

using screens_test::script;

int getch() {
  // Captured before the key is taken, so Frames()[n] is the screen at wait n, counted from 0, even
  // when no key was scheduled.
  script().frames.push_back(screens_test::CaptureScreen());
  if (script().keys.empty()) {
    // A screen that waits more often than the test expects; a space lets it go on.
    ADD_FAILURE() << "getch called with no key scheduled (wait " << script().frames.size() << ")";
    return ' ';
  }
  const int code = script().keys.front();
  script().keys.pop_front();
  return code;
}

int kbhit() {
  ++script().polls;
  // The count is raised first: with a hold of 3, calls 1 to 3 return 0 and call 4 returns 1.
  if (script().polls <= script().polls_to_hold) return 0;
  if (script().keys.empty()) {
    // A polling loop would never end; report a key so the screen reaches its wait.
    ADD_FAILURE() << "kbhit polled with no key scheduled";
  }
  return 1;
}

void delay(unsigned) {}

int console_printf(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  const int count = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  script().console += text;
  std::fputs(text, stdout);
  return count;
}
