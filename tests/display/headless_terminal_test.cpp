// A run typed at a terminal with its output going elsewhere (`./BRIXDEMO | cat`): headless, yet
// the keys come raw from the terminal, unechoed and without Enter, and the terminal is put back
// on every way out.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <cstdlib>
#include <string>

#include <conio.h>
#include "platform/display/display.h"
#include "platform/display/headless_display.h"
#include "tests/display/child_output.h"

namespace {

// In the child: the display as a real run chooses it, then keys reported until ESC, which ends
// with the error line and status 1 as the demo does, or 'n', a normal end.
[[noreturn]] void run_child() {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  brix::display::set_active(nullptr);  // whatever the test process had before the fork
  if (dynamic_cast<brix::display::HeadlessDisplay*>(&brix::display::active()) == nullptr)
    std::_Exit(3);
  console_printf("ready\n");
  for (;;) {
    const int c = getch();
    if (c == 27) {
      console_printf(" Graphics System Error: test\n");
      std::exit(1);
    }
    if (c == 'n') std::exit(0);
    console_printf("key %d\n", c);
  }
}

bool same_settings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && a.c_cc[VMIN] == b.c_cc[VMIN] && a.c_cc[VTIME] == b.c_cc[VTIME];
}

class HeadlessAtTerminal : public ::testing::Test {
 protected:
  // Standard input (and error) the slave side of a pseudo-terminal, standard output a pipe.
  void start() {
    winsize ws{};
    ws.ws_row = 24;
    ws.ws_col = 80;
    int slave = -1, out[2];
    ASSERT_EQ(openpty(&terminal_.fd, &slave, nullptr, nullptr, &ws), 0);
    ASSERT_EQ(tcgetattr(slave, &before_), 0);
    ASSERT_EQ(pipe(out), 0);
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      close(terminal_.fd);
      close(out[0]);
      if (login_tty(slave) != 0) std::_Exit(4);
      dup2(out[1], STDOUT_FILENO);
      close(out[1]);
      run_child();
    }
    slave_ = slave;  // kept open, so the settings can still be read after the child is gone
    close(out[1]);
    program_.fd = out[0];
    ASSERT_TRUE(program_.read_until("ready\n")) << program_.text;
  }
  void TearDown() override { end_child(); }
  // Kills the child if it still runs and lets go of everything, ready for the next start.
  void end_child() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    for (int fd : {terminal_.fd, program_.fd, slave_})
      if (fd >= 0) close(fd);
    terminal_ = {};
    program_ = {};
    slave_ = -1;
    pid_ = -1;
    reaped_ = false;
  }
  void type(const std::string& bytes) {
    ASSERT_EQ(write(terminal_.fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  termios now() {
    termios t{};
    EXPECT_EQ(tcgetattr(slave_, &t), 0);
    return t;
  }
  bool keys_raw() { return (now().c_lflag & (ICANON | ECHO)) == 0; }
  int wait_child() {
    int status = 0;
    EXPECT_EQ(waitpid(pid_, &status, 0), pid_);
    reaped_ = true;
    return status;
  }
  // Everything that came back on the terminal: an echo, since the program writes elsewhere.
  std::string terminal_text() {
    terminal_.read_some(50);
    return terminal_.text;
  }

  brix::test::ChildOutput terminal_, program_;
  termios before_{};
  int slave_ = -1;
  pid_t pid_ = -1;
  bool reaped_ = false;
};

TEST_F(HeadlessAtTerminal, KeysArriveAtOnceUnechoedAndLoneEscapeEndsTheRun) {
  start();
  EXPECT_TRUE(keys_raw());
  type("xyz");  // no Enter
  EXPECT_TRUE(program_.read_until("key 120\nkey 121\nkey 122\n")) << program_.text;
  type("\x1b[A");
  EXPECT_TRUE(program_.read_until("key 0\nkey 72\n")) << program_.text;
  type("\x1b");  // a lone ESC, told from a sequence by the pause after it
  EXPECT_TRUE(program_.read_until("Graphics System Error")) << program_.text;
  const int status = wait_child();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(terminal_text(), "") << "keys echoed";
  EXPECT_TRUE(same_settings(now(), before_)) << "terminal settings not put back";
}

TEST_F(HeadlessAtTerminal, EveryWayOutPutsTheSettingsBack) {
  struct Way {
    const char* name;
    const char* keys;
    int signal;
    int exit_status;  // or -1 for death by the signal
  };
  for (const Way way :
       {Way{"normal end", "n", 0, 0}, Way{"ESC", "\x1b", 0, 1}, Way{"Ctrl-C", "\x03", SIGINT, -1},
        Way{"SIGTERM", nullptr, SIGTERM, -1}, Way{"SIGHUP", nullptr, SIGHUP, -1}}) {
    SCOPED_TRACE(way.name);
    end_child();
    start();
    ASSERT_TRUE(keys_raw());
    if (way.keys != nullptr) {
      type(way.keys);
    } else {
      kill(pid_, way.signal);
    }
    program_.read_to_end();
    const int status = wait_child();
    if (way.exit_status >= 0) {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), way.exit_status);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), way.signal);
    }
    EXPECT_TRUE(same_settings(now(), before_));
    EXPECT_EQ(terminal_text(), "") << "nothing but settings may reach the terminal";
  }
}

// The child's process group has no parent in its session, so the kernel does not really stop
// it: only the handing over of the terminal and the taking back show.
TEST_F(HeadlessAtTerminal, StopAndContinueHandTheTerminalOverAndBack) {
  start();
  type("\x1a");  // Ctrl-Z
  for (int i = 0; i < 500 && keys_raw(); ++i) usleep(10000);
  EXPECT_TRUE(same_settings(now(), before_)) << "terminal not handed back";
  usleep(100000);  // as a shell does, continue only once the stop has been handled
  kill(pid_, SIGCONT);
  for (int i = 0; i < 500 && !keys_raw(); ++i) usleep(10000);
  EXPECT_TRUE(keys_raw());
  type("z");
  EXPECT_TRUE(program_.read_until("key 122\n")) << program_.text;
  EXPECT_EQ(terminal_text(), "");
}

}  // namespace
