#include "platform/conio/graphics_stdout.h"

// On the PC a program's printf, puts or putchar while in graphics went through DOS to the BIOS
// teletype, which drew the text at the text cursor: prompts and results printed in graphics were
// on the picture. Here, while graphics is shown on a display someone looks at
// (Display::screen_stdout), C's stdout and C++'s cout write to a stream of ours that draws the
// text so: light grey in 8 x 8 cells at the cursor conio shares (gotoxy places it), DOS's new
// line (CR LF) for '\n' and its tab stops every 8 columns, the screen scrolling at the bottom.
// After restorecrtmode, where the display shows the text screen (the window), the text goes onto
// that screen instead. The program's bytes also go, unchanged and at once, to the standard
// output it had, unless that carries the picture (the terminal display). Before initgraph, after
// closegraph, and headless, stdout stays the program's own.
#include <graphics.h>
#include <stdio.h>

#include <unistd.h>

#include <ext/stdio_filebuf.h>
#include <ext/stdio_sync_filebuf.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>

#include "platform/conio/console_access.h"
#include "platform/conio/graphics_stdin.h"
#include "platform/display/display.h"
#include "platform/display/display_observer.h"
#include "platform/graphics/state.h"

namespace {

using brix::display::Display;

constexpr uint8_t kDosTextAttribute = 0x07;  // DOS's console writes light grey on black
constexpr int kTabStop = 8;

struct Redirect {
  FILE* original = nullptr;               // stdout as the program had it
  FILE* stream = nullptr;                 // ours: made at the first need, kept for the run
  bool drawing = false;                   // stdout is ours and draws
  bool through = false;                   // the bytes go on to the original too
  std::streambuf* cout_buffer = nullptr;  // cout's own, while cout writes to ours
};

Redirect& redirect() {
  static Redirect r;
  return r;
}

// Colour 7, as the hardware kept of it in the two- and four-colour modes.
uint8_t text_attribute() {
  const int most = getmaxcolor();
  return most >= 15 ? kDosTextAttribute : static_cast<uint8_t>(kDosTextAttribute & most);
}

void draw(const char* data, size_t size) {
  if (size == 0) return;
  if (brix::gfx::state().text_mode) {  // left for the text screen: the text goes there
    brix::display::active().text_output({data, size});
    return;
  }
  brix::console::ConioConsole& c = brix::conio::current_console();
  if (c.grid() == nullptr) return;
  const uint8_t attribute = text_attribute();
  for (size_t i = 0; i < size; ++i) {
    const auto byte = static_cast<uint8_t>(data[i]);
    if (byte == '\n') {
      c.teletype('\r', attribute);
      c.teletype('\n', attribute);
    } else if (byte == '\t') {
      for (int n = 0; n < kTabStop; ++n) {
        c.teletype(' ', attribute);
        if (c.grid()->cursor_column() % kTabStop == 0) break;
      }
    } else {
      c.teletype(byte, attribute);
    }
  }
  c.flush();
}

ssize_t write_stream(void*, const char* data, size_t size) {
  Redirect& r = redirect();
  if ((!r.drawing || r.through) && r.original != nullptr) {
    std::fwrite(data, 1, size, r.original);
    std::fflush(r.original);
  }
  if (r.drawing) draw(data, size);
  return static_cast<ssize_t>(size);
}

int close_output_stream(void*) {
  // The program closed stdout, or reopened it onto a file of its own: that stays its choice.
  redirect().stream = nullptr;
  return 0;
}

// cout writes to whatever stdout is now, as the C library's own does to the stdout it began with.
class StdoutBuffer final : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    return std::fputc(c, stdout) == EOF ? traits_type::eof() : c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<size_t>(n), stdout));
  }
  int sync() override { return std::fflush(stdout) == 0 ? 0 : -1; }
};

std::streambuf* stdout_buffer() {
  static StdoutBuffer* buffer = new StdoutBuffer;  // kept for the run: cout may outlive statics
  return buffer;
}

// cout's buffer is the C++ library's own for standard output, not one the program put there (a
// file of its own, which stays cout's).
bool writes_to_standard_output(std::streambuf* buffer, FILE* out) {
  if (auto* synced = dynamic_cast<__gnu_cxx::stdio_sync_filebuf<char>*>(buffer))
    return synced->file() == out;
  if (auto* unsynced = dynamic_cast<__gnu_cxx::stdio_filebuf<char>*>(buffer))
    return unsynced->fd() == STDOUT_FILENO;
  return false;
}

void stop_drawing() {
  Redirect& r = redirect();
  if (!r.drawing) return;
  r.drawing = false;
  if (r.stream != nullptr && stdout == r.stream) stdout = r.original;
  if (std::cout.rdbuf() == stdout_buffer()) std::cout.rdbuf(r.cout_buffer);
}

void start_drawing(bool through) {
  Redirect& r = redirect();
  r.through = through;
  if (r.drawing) return;
  if (r.stream == nullptr) {
    r.stream = fopencookie(nullptr, "w", {nullptr, &write_stream, nullptr, &close_output_stream});
    if (r.stream == nullptr) return;             // no memory: stdout stays as it is
    std::setvbuf(r.stream, nullptr, _IONBF, 0);  // drawn as written, in turn with the drawing
    static const bool stop_at_exit = std::atexit(&stop_drawing) == 0;
    (void)stop_at_exit;
  }
  if (stdout == r.stream) return;  // the program put ours back itself: never write to itself
  std::cout.flush();
  std::fflush(stdout);
  r.original = stdout;
  stdout = r.stream;
  r.cout_buffer = std::cout.rdbuf();
  if (writes_to_standard_output(r.cout_buffer, r.original)) std::cout.rdbuf(stdout_buffer());
  r.drawing = true;
}

// After each change of the graphics lifecycle.
void follow_graphics() {
  const Display::ScreenStdout where = brix::gfx::state().initialized
                                          ? brix::display::active().screen_stdout()
                                          : Display::ScreenStdout::kStdoutOnly;
  if (where == Display::ScreenStdout::kStdoutOnly) {
    stop_drawing();
  } else {
    start_drawing(where == Display::ScreenStdout::kPictureAndStdout);
  }
  brix::conio::stdin_follows_graphics(where != Display::ScreenStdout::kStdoutOnly);
}

const bool g_following = [] {
  brix::display::set_lifecycle_listener(&follow_graphics);
  return true;
}();

}  // namespace

void brix::conio::draw_as_stdout(std::string_view text) {
  draw(text.data(), text.size());
}

FILE* brix::conio::program_stdout() {
  const Redirect& r = redirect();
  return r.drawing && r.original != nullptr ? r.original : stdout;
}

// A program's link names this as undefined (the library's link options do), which brings this
// object in whatever the program calls.
extern "C" {
extern const int brix_graphics_stdout_wired;
const int brix_graphics_stdout_wired = 1;
}
