// conio's text output: the console on the text screen in text mode, on the graphics screen's
// cells while in graphics.
#include <conio.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/conio/console_access.h"
#include "platform/conio/graphics_cells.h"
#include "platform/conio/graphics_stdout.h"
#include "platform/console/conio_console.h"
#include "platform/console/console_echo.h"
#include "platform/display/display.h"
#include "platform/graphics/state.h"

namespace {

using brix::console::ConioConsole;

bool utf8_environment() {
  // The first variable that is set and not empty decides alone: LC_ALL=C gives false even when
  // LANG is en_US.UTF-8.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return std::strstr(v, "UTF-8") || std::strstr(v, "utf8");
  }
  return false;
}

// The console and what it writes to now; it follows the display through mode changes.
struct ConsoleTarget {
  ConioConsole console;
  // The cells and the echo are owned here because attach is handed plain pointers: whenever one is
  // replaced, attach must follow before the console is used.
  std::unique_ptr<brix::console::GraphicsCells> graphics;
  std::unique_ptr<brix::console::ConsoleEcho> echo;
  // What the console was last attached for, from here to the surface's size; console() compares it
  // with the present.
  const brix::display::Display* display = nullptr;
  uint32_t lifecycle = 0;
  bool in_graphics = false;
  int width = 0, height = 0;
};

ConsoleTarget& target() {
  static ConsoleTarget t;
  return t;
}

// The console, attached to the screen in use now.
ConioConsole& console() {
  ConsoleTarget& t = target();
  brix::display::Display& d = brix::display::active();
  brix::gfx::State& s = brix::gfx::state();
  // Graphics may be initialized while the screen is in text mode; the console then belongs on the
  // text screen.
  const bool in_graphics = s.initialized && !s.text_mode;
  // The grid is null on the first call only. Later a new display, lifecycle serial, mode or
  // surface size attaches the console again: when 640 x 480 becomes 800 x 600, the cells go from
  // 80 to 100 columns.
  if (t.console.grid() != nullptr && t.display == &d && t.lifecycle == d.lifecycle_serial() &&
      t.in_graphics == in_graphics && t.width == s.surface.width && t.height == s.surface.height)
    return t.console;
  t.display = &d;
  t.lifecycle = d.lifecycle_serial();
  t.in_graphics = in_graphics;
  t.width = s.surface.width;
  t.height = s.surface.height;
  if (in_graphics) {
    t.graphics = std::make_unique<brix::console::GraphicsCells>(s);
    t.echo.reset();
    // In graphics there is no echo, so this text is drawn on the picture and not sent to standard
    // output.
    t.console.attach(t.graphics.get(), nullptr);
  } else {
    // To the program's own stdout: the one in place may be the stream that writes on the screen.
    t.echo = brix::console::make_console_echo(brix::conio::program_stdout(),
                                              ::isatty(STDOUT_FILENO) != 0, utf8_environment());
    t.console.attach(&d.text_screen(), t.echo.get());
  }
  return t.console;
}

}  // namespace

brix::console::ConioConsole& brix::conio::current_console() {
  // The leading :: is needed: within brix::conio the plain name would find the namespace
  // brix::console first.
  return ::console();
}

namespace {

// Runs one console call and shows its result.
template <typename Call>
void with_console(Call call) {
  ConioConsole& c = console();
  call(c);
  c.flush();
}

// Formats in two passes: the first measures, on a copy because it uses up the argument list, and
// the second fills the buffer. A result of "abc" measures 3, takes 4 bytes with its ending zero,
// and 3 are written. When measuring fails, the negative result goes back and nothing is written.
int format_and_write(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) return n;
  std::vector<char> text(static_cast<size_t>(n) + 1);
  std::vsnprintf(text.data(), text.size(), format, args);
  with_console([&](ConioConsole& c) { c.write({text.data(), static_cast<size_t>(n)}); });
  return n;
}

// Reads keys into text with echo until Enter or ESC, at most `limit` characters; returns how many.
int read_line(char* text, int limit) {
  // text must have room for limit + 1 bytes, the last for the ending zero.
  int count = 0;
  for (;;) {
    const int key = getch();
    // ESC ends the line just as Enter does, and what was typed is kept.
    if (key == 13 || key == 27) break;
    if (key == 0) {
      getch();  // the scan code of an extended key: not part of a line
      continue;
    }
    // Backspace steps back, blanks the character and steps back again. With no characters left it
    // does nothing, so a prompt before the line stays.
    if (key == 8) {
      if (count > 0) {
        --count;
        cputs("\b \b");
      }
      continue;
    }
    // A full line takes no more characters and echoes none, but still waits for Enter or ESC.
    if (count >= limit) continue;
    text[count++] = static_cast<char>(key);
    putch(key);
  }
  text[count] = '\0';
  // No line feed is echoed: moving to the next line is left to the caller.
  putch('\r');
  return count;
}

}  // namespace

// The 0 that starts an extended key is not echoed; its scan code is left for the next read.
int getche(void) {
  const int key = getch();
  if (key != 0) putch(key);
  return key;
}

// The result is unsigned, so character 0xFF comes back as 255 and is not mistaken for EOF.
int putch(int ch) {
  with_console([&](ConioConsole& c) { c.put(static_cast<uint8_t>(ch)); });
  return static_cast<unsigned char>(ch);
}

int cputs(const char* str) {
  if (str == nullptr) return EOF;
  with_console([&](ConioConsole& c) { c.write(str); });
  const size_t n = std::strlen(str);
  return n > 0 ? static_cast<unsigned char>(str[n - 1]) : 0;
}

int cprintf(const char* format, ...) {
  if (format == nullptr) return EOF;
  va_list args;
  va_start(args, format);
  const int n = format_and_write(format, args);
  va_end(args);
  return n;
}

// On entry str[0] holds the most characters to take; on return str[1] holds how many came, and the
// text starts at str[2]. The buffer needs str[0] + 3 bytes: 13 for a limit of 10, counting the
// ending zero.
char* cgets(char* str) {
  if (str == nullptr) return nullptr;
  const int count = read_line(str + 2, static_cast<unsigned char>(str[0]));
  str[1] = static_cast<char>(count);
  return str + 2;
}

// Scans a single typed line of at most 255 characters. Fields the line does not hold are not
// waited for, and what the format leaves over is dropped.
int cscanf(const char* format, ...) {
  if (format == nullptr) return EOF;
  char line[256];
  read_line(line, static_cast<int>(sizeof line) - 1);
  va_list args;
  va_start(args, format);
  const int n = std::vsscanf(line, format, args);
  va_end(args);
  return n;
}

void clrscr(void) {
  with_console([](ConioConsole& c) { c.clear_window(); });
}

void clreol(void) {
  with_console([](ConioConsole& c) { c.clear_to_line_end(); });
}

void delline(void) {
  with_console([](ConioConsole& c) { c.delete_line(); });
}

void insline(void) {
  with_console([](ConioConsole& c) { c.insert_line(); });
}

void gotoxy(int x, int y) {
  with_console([&](ConioConsole& c) { c.go_to(x, y); });
}

int wherex(void) {
  return console().where_x();
}

int wherey(void) {
  return console().where_y();
}

void window(int left, int top, int right, int bottom) {
  with_console([&](ConioConsole& c) { c.set_window(left, top, right, bottom); });
}

// Replaces the colour in bits 0-3 and the blink bit 7, and keeps the background in bits 4-6:
// attribute 0x17 becomes 0x14 for colour 4, and 0x94 for 0x84.
void textcolor(int newcolor) {
  ConioConsole& c = console();
  c.set_attribute(static_cast<uint8_t>((c.attribute() & 0x70) | (newcolor & 0x8F)));
}

// Only the low three bits of the colour count, so that blink is left alone: colour 9 acts as 1 and
// turns 0x07 into 0x17.
void textbackground(int newcolor) {
  ConioConsole& c = console();
  c.set_attribute(static_cast<uint8_t>((c.attribute() & 0x8F) | ((newcolor & 0x07) << 4)));
}

void textattr(int newattr) {
  console().set_attribute(static_cast<uint8_t>(newattr));
}

// Sets the intensity bit alone: 0x07 becomes 0x0F, and lowvideo takes it back to 0x07.
void highvideo(void) {
  ConioConsole& c = console();
  c.set_attribute(static_cast<uint8_t>(c.attribute() | 0x08));
}

void lowvideo(void) {
  ConioConsole& c = console();
  c.set_attribute(static_cast<uint8_t>(c.attribute() & ~0x08));
}

void normvideo(void) {
  console().set_attribute(ConioConsole::kNormalAttribute);
}

void textmode(int newmode) {
  (void)newmode;
  with_console([](ConioConsole& c) {
    brix::console::CellGrid* grid = c.grid();
    // The window is widened first, so that clear_window reaches the whole screen and not just the
    // former window.
    c.set_window(1, 1, grid->columns(), grid->rows());
    c.set_attribute(ConioConsole::kNormalAttribute);
    c.clear_window();
  });
}

void gettextinfo(struct text_info* r) {
  if (r == nullptr) return;
  ConioConsole& c = console();
  const auto& w = c.window();
  const auto byte = [](int v) { return static_cast<unsigned char>(v); };
  // The console counts window edges from 0 and the caller from 1: columns 0 to 79 are reported as
  // 1 to 80.
  r->winleft = byte(w.left + 1);
  r->wintop = byte(w.top + 1);
  r->winright = byte(w.right + 1);
  r->winbottom = byte(w.bottom + 1);
  r->attribute = c.attribute();
  r->normattr = ConioConsole::kNormalAttribute;
  r->currmode = C80;
  r->screenheight = byte(c.grid()->rows());
  r->screenwidth = byte(c.grid()->columns());
  r->curx = byte(c.where_x());
  r->cury = byte(c.where_y());
}

void _setcursortype(int cur_t) {
  // This goes to the display's text screen directly, even while the console is attached to the
  // graphics cells.
  brix::display::active().text_screen().set_cursor_visible(cur_t != _NOCURSOR);
}
