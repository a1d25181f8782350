#include <conio.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/display/display.h"

int getch() {
  return brix::display::active().read_key();
}

int kbhit() {
  return brix::display::active().key_waiting() ? 1 : 0;
}

void delay(unsigned milliseconds) {
  brix::display::active().wait(milliseconds);
}

int console_printf(const char* format, ...) {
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
