#include "platform/conio/graphics_stdin.h"

#include <conio.h>
#include <stdio.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/conio/graphics_stdout.h"

namespace {

// DOS's buffered input kept 127 characters before the Enter.
constexpr size_t kMostLineCharacters = 127;
constexpr int kControlC = 3, kBackspace = 8, kEnter = 13, kLineFeed = 10, kEscape = 27,
              kControlZ = 26;

struct Takeover {
  FILE* original = nullptr;  // stdin as the program had it
  FILE* stream = nullptr;    // ours: made at the first need, kept for the run
  bool typing = false;       // stdin is ours and reads lines typed at the display
  std::string pending;       // what the C library has still to take of the last line
};

Takeover& takeover() {
  static Takeover* t = new Takeover;  // kept for the run: a late read must find it
  return *t;
}

// One line typed at the display's keyboard, with its '\n', echoed on the picture: BS takes back
// a character, ESC the whole line, Enter ends it, extended keys do nothing. Empty for Ctrl+Z at
// the start of a line: the end of the input, as DOS's console gave it. Ctrl+C interrupts the
// program, as DOS's did (a raw terminal or the window turns it into a key, never a signal).
std::string typed_line() {
  std::string line;
  for (;;) {
    const int key = getch();
    if (key == 0) {
      getch();  // an extended key's scan code
    } else if (key == kEnter || key == kLineFeed) {
      brix::conio::draw_as_stdout("\n");
      return line + '\n';
    } else if (key == kControlZ && line.empty()) {
      return line;
    } else if (key == kControlC) {
      brix::conio::draw_as_stdout("^C\n");
      std::raise(SIGINT);
    } else if (key == kBackspace || key == 127) {
      if (!line.empty()) {
        line.pop_back();
        brix::conio::draw_as_stdout("\b \b");
      }
    } else if (key == kEscape) {
      for (size_t i = 0; i < line.size(); ++i) brix::conio::draw_as_stdout("\b \b");
      line.clear();
    } else if (key >= ' ' && key <= 0xFF && line.size() < kMostLineCharacters) {
      line += static_cast<char>(key);
      brix::conio::draw_as_stdout(std::string_view(&line.back(), 1));
    }
  }
}

// The rest of a line from the program's own stdin, for a read after graphics was left.
std::string original_line(FILE* original) {
  std::string line;
  for (int c = std::getc(original); c != EOF; c = std::getc(original)) {
    line += static_cast<char>(c);
    if (c == '\n') break;
  }
  return line;
}

ssize_t read_stream(void*, char* buffer, size_t size) {
  Takeover& t = takeover();
  if (t.pending.empty()) {
    t.pending = t.typing ? typed_line() : original_line(t.original);
    if (t.pending.empty()) return 0;
  }
  const size_t n = std::min(size, t.pending.size());
  std::memcpy(buffer, t.pending.data(), n);
  t.pending.erase(0, n);
  return static_cast<ssize_t>(n);
}

int close_input_stream(void*) {
  // The program closed stdin or reopened it on a file of its own: that stays its choice.
  takeover().stream = nullptr;
  return 0;
}

void start_typing() {
  Takeover& t = takeover();
  if (t.typing || stdin == t.stream || ::isatty(fileno(stdin)) == 0) return;
  if (t.stream == nullptr) {
    t.stream = fopencookie(nullptr, "r", {&read_stream, nullptr, nullptr, &close_input_stream});
    if (t.stream == nullptr) return;  // no memory: stdin stays as it is
  }
  t.original = stdin;
  stdin = t.stream;
  t.typing = true;
}

void stop_typing() {
  Takeover& t = takeover();
  if (!t.typing) return;
  t.typing = false;
  // The rest of a line typed at the picture goes with the picture, so that it never comes before
  // what is typed at the terminal meanwhile.
  t.pending.clear();
  if (t.stream != nullptr) {
    __fpurge(t.stream);
    std::clearerr(t.stream);
  }
  if (t.stream != nullptr && stdin == t.stream) {
    stdin = t.original;
  }
}

}  // namespace

void brix::conio::stdin_follows_graphics(bool looked_at) {
  if (looked_at) {
    start_typing();
  } else {
    stop_typing();
  }
}
