#include <conio.h>
#include <stdio.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/display/display.h"

namespace {

// A key code given back with ungetch; -1 when none.
int g_pushed_back = -1;

}  // namespace

int getch(void) {
  if (g_pushed_back >= 0) {
    const int code = g_pushed_back;
    g_pushed_back = -1;
    return code;
  }
  return brix::display::active().read_key();
}

int kbhit(void) {
  if (g_pushed_back >= 0) return 1;
  return brix::display::active().key_waiting() ? 1 : 0;
}

int ungetch(int ch) {
  if (ch == EOF || g_pushed_back >= 0) return EOF;
  g_pushed_back = static_cast<unsigned char>(ch);
  return g_pushed_back;
}

void delay(unsigned milliseconds) {
  brix::display::active().wait(milliseconds);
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
  std::fwrite(text.data(), 1, static_cast<size_t>(n), stdout);
  std::fflush(stdout);
  brix::display::active().text_output({text.data(), static_cast<size_t>(n)});
  return n;
}
