#include <conio.h>
#include <stdio.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/conio/console_access.h"
#include "platform/conio/graphics_stdout.h"

#include "platform/display/display.h"

namespace {

// Key codes given back with ungetch or by a peek, ahead of the display's keys.
std::vector<int> g_given_back;  // a vector: nothing is allocated before a key comes back
void (*g_wait_hook)() = nullptr;

}  // namespace

namespace brix::conio {

void give_back_keys(std::initializer_list<int> codes) {
  g_given_back.insert(g_given_back.begin(), codes.begin(), codes.end());
}

void set_wait_hook(void (*hook)()) {
  g_wait_hook = hook;
}

void run_wait_hook() {
  if (g_wait_hook != nullptr) g_wait_hook();
}

}  // namespace brix::conio

int getch(void) {
  brix::conio::run_wait_hook();
  if (!g_given_back.empty()) {
    const int code = g_given_back.front();
    g_given_back.erase(g_given_back.begin());
    return code;
  }
  const int code = brix::display::active().read_key();
  brix::conio::run_wait_hook();
  return code;
}

int kbhit(void) {
  if (!g_given_back.empty()) return 1;
  const bool waiting = brix::display::active().key_waiting();
  brix::conio::run_wait_hook();
  return waiting || !g_given_back.empty() ? 1 : 0;
}

int ungetch(int ch) {
  // One key at a time, as the old library kept it.
  if (ch == EOF || !g_given_back.empty()) return EOF;
  g_given_back.push_back(static_cast<unsigned char>(ch));
  return g_given_back.back();
}

void delay(unsigned milliseconds) {
  brix::display::active().wait(milliseconds);
  brix::conio::run_wait_hook();
}

int console_printf(const char* format, ...) {
  if (format == nullptr) return EOF;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    va_end(args);
    return n;
  }
  std::vector<char> text(static_cast<size_t>(n) + 1);
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  // Standard output's alone in graphics: these are the program's messages, not the screen's.
  FILE* out = brix::conio::program_stdout();
  std::fwrite(text.data(), 1, static_cast<size_t>(n), out);
  std::fflush(out);
  brix::display::active().text_output({text.data(), static_cast<size_t>(n)});
  return n;
}
