// The terminal display in a pseudo-terminal: the picture is drawn with colour sequences, keys
// arrive as PC codes, a resize redraws, and every way out puts the terminal back.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include <conio.h>
#include <graphics.h>
#include "platform/display/display.h"
#include "platform/display/terminal_display.h"
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace {

namespace gfx = brix::gfx;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerTakesSegv = true;
#else
constexpr bool kSanitizerTakesSegv = false;
#endif

// In the child: a picture on the terminal display, then keys echoed until `stop_key`, which
// leaves graphics with the error line and status 1 as the demo does.
// Key d draws a dot in the top left corner.
[[noreturn]] void run_child(int stop_key, const char* term) {
  const rlimit no_core{0, 0};  // the signals that dump a core leave none behind
  setrlimit(RLIMIT_CORE, &no_core);
  setenv("TERM", term, 1);
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("COLORTERM");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  brix::test::fresh_screen(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) gfx::state().surface.row(y)[x] = static_cast<uint8_t>(x + y);
  ++gfx::state().content_serial;
  brix::display::set_active(std::make_unique<brix::display::TerminalDisplay>());
  gfx::observer()->graphics_entered(0);
  console_printf("ready\n");
  for (;;) {
    const int c = getch();
    if (c == stop_key) {
      closegraph();
      console_printf(" Graphics System Error: test\n");
      std::exit(1);
    }
    if (c == 'd') {
      for (int y = 0; y < 3; ++y) gfx::state().surface.row(y)[0] = 255;
      ++gfx::state().content_serial;
      console_printf("drew\n");
      continue;
    }
    console_printf("key %d\n", c);
  }
}

class TerminalChild : public ::testing::Test {
 protected:
  // The child on a terminal of 80 x 24 cells, `cell_pixels` wide and twice as high (0: a
  // terminal that does not tell its pixel size).
  void start(int stop_key = -1, const char* term = "xterm-256color", int cell_pixels = 0) {
    winsize ws{};
    ws.ws_row = 24;
    ws.ws_col = 80;
    ws.ws_xpixel = static_cast<unsigned short>(80 * cell_pixels);
    ws.ws_ypixel = static_cast<unsigned short>(24 * 2 * cell_pixels);
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) run_child(stop_key, term);
    ASSERT_TRUE(read_until("ready")) << output_;
  }
  void TearDown() override {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  // Reads the child's output until `text` shows up after `from`, for at most 5 s.
  bool read_until(const std::string& text, size_t from = 0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (output_.find(text, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end || !read_some(100)) return false;
    }
    return true;
  }
  // Reads until the child closes the terminal.
  void read_to_end() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end && read_some(100)) {
    }
  }
  bool read_some(int timeout_ms) {
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) < 0) return false;
    if ((p.revents & (POLLIN | POLLHUP)) == 0) return true;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, static_cast<size_t>(n));
    return true;
  }
  void send(const std::string& bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  int wait_child() {
    int status = 0;
    EXPECT_EQ(waitpid(pid_, &status, 0), pid_);
    reaped_ = true;
    return status;
  }
  template <typename Condition>
  bool wait_until(Condition condition) {
    for (int i = 0; i < 500 && !condition(); ++i) read_some(10);
    return condition();
  }
  bool keys_raw() {
    termios t{};
    tcgetattr(master_, &t);
    return (t.c_lflag & (ICANON | ECHO)) == 0;
  }
  void expect_restored() {
    EXPECT_NE(output_.find("\x1b[?1049l"), std::string::npos) << "alternate screen left";
    EXPECT_NE(output_.rfind("\x1b[?25h"), std::string::npos) << "cursor shown";
    EXPECT_FALSE(keys_raw()) << "line editing and echo back";
  }

  pid_t pid_ = -1;
  int master_ = -1;
  bool reaped_ = false;
  std::string output_;
};

TEST_F(TerminalChild, DrawsInColourAndDecodesKeys) {
  start();
  EXPECT_NE(output_.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(output_.find("\x1b[38;5;"), std::string::npos) << "256-colour cells";
  EXPECT_TRUE(keys_raw());
  send("\x1b[A");
  EXPECT_TRUE(read_until("key 0\r\nkey 72\r\n")) << output_;
  send("\x1b");  // a lone ESC, told from a sequence by the pause after it
  EXPECT_TRUE(read_until("key 27\r\n")) << output_;
  send("\r");
  EXPECT_TRUE(read_until("key 13\r\n")) << output_;
}

// Cursor placements, one per row written, in the output from `from` on.
int rows_written(const std::string& output, size_t from) {
  static const std::regex placement("\x1b\\[[0-9]+;[0-9]+H");
  const std::string tail = output.substr(from);
  return static_cast<int>(
      std::distance(std::sregex_iterator(tail.begin(), tail.end(), placement), {}));
}

TEST_F(TerminalChild, AChangeRewritesOnlyTheRowsItTouches) {
  start();
  const int whole = rows_written(output_, 0);
  EXPECT_GE(whole, 20) << "the first picture is written whole";
  send("d");
  ASSERT_TRUE(read_until("drew")) << output_;
  const size_t after = output_.find("drew");
  ASSERT_TRUE(read_until("\x1b[0m", after)) << "no redraw after the dot";
  read_some(100);
  const int changed = rows_written(output_, after);
  EXPECT_GE(changed, 1);
  EXPECT_LE(changed, 2) << "a dot in three pixel rows touches at most two rows of cells";
}

TEST_F(TerminalChild, PixelProtocolsWhereTheTerminalHasThem) {
  struct Case {
    const char* term;
    int cell_pixels;
    const char* wanted;
    const char* name;
  };
  for (const Case c :
       {Case{"xterm-kitty", 0, "\x1b_G", "kitty graphics"}, Case{"mlterm", 8, "\x1bP", "sixels"},
        Case{"mlterm", 0, "\x1b[38;5;", "symbols: sixels need the pixel size"}}) {
    SCOPED_TRACE(c.term);
    output_.clear();
    reaped_ = false;
    start(-1, c.term, c.cell_pixels);
    EXPECT_TRUE(read_until(c.wanted)) << c.name;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    reaped_ = true;
    close(master_);
    master_ = -1;
  }
}

TEST_F(TerminalChild, ResizeRedraws) {
  start();
  const size_t before = output_.size();
  winsize ws{};
  ws.ws_row = 40;
  ws.ws_col = 120;
  ioctl(master_, TIOCSWINSZ, &ws);
  EXPECT_TRUE(read_until("\x1b[2J", before)) << "no clearing after the resize";
  EXPECT_TRUE(read_until("\x1b[38;5;", before)) << "no redraw after the resize";
}

// Ctrl-Z hands the terminal back and continuing takes it again. The child's process group has
// no parent in its session, so the kernel does not really stop it: only the handing over shows.
TEST_F(TerminalChild, StopAndContinueHandTheTerminalOverAndBack) {
  start();
  send("\x1a");  // Ctrl-Z
  EXPECT_TRUE(wait_until([&] { return !keys_raw(); })) << "terminal not handed back";
  usleep(100000);  // as a shell does, continue only once the stop has been handled
  const size_t before = output_.size();
  kill(pid_, SIGCONT);
  EXPECT_TRUE(read_until("\x1b[38;5;", before)) << "no redraw after continuing";
  EXPECT_TRUE(keys_raw());
  send("z");
  EXPECT_TRUE(read_until("key 122")) << output_;
}

TEST_F(TerminalChild, EveryWayOutRestoresTheTerminal) {
  struct Way {
    const char* name;
    int stop_key;
    const char* keys;
    int signal;  // sent to the child, or the one its keys raise
  };
  const Way ways[] = {{"ESC at a prompt", 27, "\x1b", 0}, {"Ctrl-C", -1, "\x03", SIGINT},
                      {"Ctrl-\\", -1, "\x1c", SIGQUIT},   {"SIGTERM", -1, nullptr, SIGTERM},
                      {"SIGHUP", -1, nullptr, SIGHUP},    {"SIGQUIT", -1, nullptr, SIGQUIT},
                      {"SIGPIPE", -1, nullptr, SIGPIPE},  {"SIGUSR1", -1, nullptr, SIGUSR1},
                      {"SIGALRM", -1, nullptr, SIGALRM},  {"SIGABRT", -1, nullptr, SIGABRT},
                      {"SIGSEGV", -1, nullptr, SIGSEGV}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    output_.clear();
    reaped_ = false;
    start(way.stop_key);
    if (way.keys != nullptr) {
      send(way.keys);
    } else {
      kill(pid_, way.signal);
    }
    read_to_end();
    const int status = wait_child();
    expect_restored();
    if (way.stop_key == 27) {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 1);
      // The error line goes to the terminal's own screen, after the picture is gone.
      EXPECT_GT(output_.find("Graphics System Error"), output_.find("\x1b[?1049l"));
    } else if (kSanitizerTakesSegv && way.signal == SIGSEGV) {
      // The signal's own action before the session was AddressSanitizer's report and exit.
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_NE(WEXITSTATUS(status), 0);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), way.signal) << "the signal's own way of ending was kept";
    }
    close(master_);
    master_ = -1;
  }
}

}  // namespace
