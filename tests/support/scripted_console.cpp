/*
 * Stands in for the console calls of a screen program so that it runs inside a test. getch takes
 * keys from the front of the queue in the shared g_script, and all the calls record what happened
 * there for the test to read afterwards. Schedule the keys first, then set hooks, then run the
 * program.
 */
#include "tests/support/scripted_console.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>

#include <conio.h>

namespace brix::demo_test {
namespace {

ConsoleScript g_script;
int g_polls_left = -1;  // -1: not yet counted for the current wait

// With polls_per_wait at 2, successive calls give false, false, true, and then stay true until
// getch sets the counter back to -1.
bool KeyReady() {
  if (g_polls_left < 0) g_polls_left = g_script.polls_per_wait;
  if (g_polls_left > 0) {
    --g_polls_left;
    return false;
  }
  return true;
}

}  // namespace

Frame CurrentFrame() {
  const auto& s = brix::gfx::state();
  Frame frame{s.surface, s.palette, s.text_mode, {}};
  getviewsettings(&frame.viewport);
  return frame;
}

ConsoleScript& Script() {
  return g_script;
}

void ResetScript() {
  g_script = ConsoleScript{};
  g_polls_left = -1;
}

// The reset also drops hooks, echo and record_delays, so set those through Script() after this
// call.
void ScheduleKeys(const std::vector<int>& keys, int polls_per_wait) {
  ResetScript();
  g_script.keys.assign(keys.begin(), keys.end());
  g_script.polls_per_wait = polls_per_wait;
}

}  // namespace brix::demo_test

using brix::demo_test::g_polls_left;
using brix::demo_test::g_script;

// The frame is recorded before the hook runs, so a hook that draws cannot change it; keys the hook
// appends still count in the check for an empty queue.
int getch() {
  g_script.prompts.push_back(brix::demo_test::CurrentFrame());
  if (g_script.on_getch) g_script.on_getch();
  g_polls_left = -1;
  if (g_script.keys.empty()) {
    ADD_FAILURE() << "the program waited for a key the script does not have";
    return ' ';
  }
  const int key = g_script.keys.front();
  g_script.keys.pop_front();
  return key;
}

int kbhit() {
  ++g_script.kbhit_calls;
  if (g_script.on_kbhit) g_script.on_kbhit();
  if (!brix::demo_test::KeyReady()) return 0;
  // A polling loop would never end; report a key so the screen reaches its wait.
  if (g_script.keys.empty()) ADD_FAILURE() << "kbhit reports a key the script does not have";
  return 1;
}

void delay(unsigned milliseconds) {
  ++g_script.delay_calls;
  g_script.delayed_ms += milliseconds;
  if (g_script.record_delays) g_script.delays.push_back(brix::demo_test::CurrentFrame());
}

int console_printf(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  g_script.output += text;
  if (g_script.echo != nullptr) std::fputs(text, g_script.echo);
  return n;
}
