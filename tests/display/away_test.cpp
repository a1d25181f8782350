// A program that draws and then waits outside the console (getchar) or computes without calling
// it: the terminal shows its frame all the same, as the PC's screen showed every pixel drawn.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <graphics.h>
#include "platform/display/display.h"
#include "tests/display/child_output.h"

namespace {

enum class Away { kGetchar, kComputing };

// In the child, as a classic program: graphics, a red bar, then away from the console until
// `released` (getchar's line, or the flag the test sets), then the end of graphics.
[[noreturn]] void run_child(Away away, std::atomic<int>* released) {
  setenv("TERM", "xterm-256color", 1);
  setenv("COLORTERM", "truecolor", 1);
  setenv("LANG", "C.UTF-8", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  brix::display::set_active(nullptr);  // chosen afresh: the terminal
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "");
  setfillstyle(SOLID_FILL, RED);
  bar(0, 0, 639, 479);
  if (away == Away::kGetchar) {
    std::getchar();
  } else {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    volatile unsigned long work = 0;
    while (released->load() == 0 && std::chrono::steady_clock::now() < end) work = work + 1;
  }
  closegraph();
  std::exit(0);
}

TEST(AwayFromTheConsole, TheTerminalShowsWhatWasDrawn) {
  // Shared with the child, which spins on it without a system call.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* released = new (shared) std::atomic<int>(0);
  for (const Away away : {Away::kGetchar, Away::kComputing}) {
    SCOPED_TRACE(away == Away::kGetchar ? "blocked in getchar" : "computing");
    released->store(0);
    winsize ws{};
    ws.ws_row = 24;
    ws.ws_col = 80;
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
    ASSERT_GE(pid, 0);
    if (pid == 0) run_child(away, released);
    brix::test::ChildOutput child{master, {}};
    // The default palette's red, EGA's (170, 0, 0), in true colour: only the bar has it.
    EXPECT_TRUE(child.read_until(";170;0;0m")) << "the red bar never reached the terminal";
    if (away == Away::kGetchar) {
      ASSERT_EQ(write(master, "\n", 1), 1);
    } else {
      released->store(1);
    }
    child.read_to_end();
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NE(child.text.find("\x1b[?1049l"), std::string::npos) << "the terminal put back";
    close(master);
  }
  munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
