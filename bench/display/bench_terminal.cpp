// The terminal display in a pseudo-terminal of 120 x 40 cells (xterm, 256 colours, UTF-8):
// the demo's PaletteDemo and a static screen, run in a child whose processor time is taken
// while this process reads everything it writes, as a terminal would.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <conio.h>
#include <graphics.h>
#include "bench/display/cpu_clock.h"
#include "bench/display/demo_setup.h"
#include "demo/shell/demo.h"
#include "platform/display/display.h"
#include "platform/display/terminal_display.h"

namespace display = brix::display;

namespace {

struct TerminalRun {
  double cpu_percent = -1;
  double output_kb_per_s = 0;
  bool started = false;
};

// Reads the child's output for `seconds`; the bytes read.
size_t drain(int master, double seconds) {
  size_t total = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  char buffer[65536];
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    total += static_cast<size_t>(n);
  }
  return total;
}

// Starts `child` on the terminal display in a pseudo-terminal, lets it settle for a second,
// measures `seconds`, then types Enter and waits for it to end.
TerminalRun run_in_terminal(double seconds, const std::function<void()>& child) {
  TerminalRun r;
  winsize ws{};
  ws.ws_row = 40;
  ws.ws_col = 120;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
  if (pid < 0) return r;
  if (pid == 0) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("COLORTERM");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    display::set_active(std::make_unique<display::TerminalDisplay>());
    child();
    closegraph();
    _exit(0);
  }
  drain(master, 1.0);
  const double cpu_before = brix::bench::child_cpu_seconds(pid);
  const auto start = std::chrono::steady_clock::now();
  const size_t bytes = drain(master, seconds);
  const double cpu_after = brix::bench::child_cpu_seconds(pid);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (write(master, "\r", 1) == 1) drain(master, 0.5);
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  close(master);
  r.started = cpu_before >= 0 && cpu_after >= 0;
  r.cpu_percent = 100.0 * (cpu_after - cpu_before) / wall;
  r.output_kb_per_s = static_cast<double>(bytes) / 1000.0 / wall;
  return r;
}

void report(benchmark::State& st, const TerminalRun& r, double seconds) {
  if (!r.started) {
    st.SkipWithError("the child did not run (run from the run directory)");
    return;
  }
  st.counters["cpu_percent_of_core"] = r.cpu_percent;
  st.counters["output_kB_per_s"] = r.output_kb_per_s;
  st.SetIterationTime(seconds);
}

void BM_PaletteDemo10s_Terminal(benchmark::State& st) {
  const auto mode = static_cast<int16_t>(st.range(0));
  for (auto _ : st) {
    report(st,
           run_in_terminal(10.0,
                           [mode] {
                             if (brix::bench::enter_demo_mode(mode)) PaletteDemo();
                           }),
           10.0);
  }
}
BENCHMARK(BM_PaletteDemo10s_Terminal)
    ->Arg(0)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A static screen with the program blocked in getch.
void BM_BlockedGetch2s_Terminal(benchmark::State& st) {
  for (auto _ : st) {
    report(st,
           run_in_terminal(2.0,
                           [] {
                             brix::bench::show_test_picture(640, 480);
                             getch();
                           }),
           2.0);
  }
}
BENCHMARK(BM_BlockedGetch2s_Terminal)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A static screen with the program waiting in getchar, away from the console.
void BM_BlockedInGetchar2s_Terminal(benchmark::State& st) {
  for (auto _ : st) {
    report(st,
           run_in_terminal(2.0,
                           [] {
                             brix::bench::show_test_picture(640, 480);
                             std::getchar();
                           }),
           2.0);
  }
}
BENCHMARK(BM_BlockedInGetchar2s_Terminal)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A static screen with the program spinning on kbhit.
void BM_KbhitSpinStaticScreen2s_Terminal(benchmark::State& st) {
  for (auto _ : st) {
    report(st,
           run_in_terminal(2.0,
                           [] {
                             brix::bench::show_test_picture(640, 480);
                             while (!kbhit()) {
                             }
                           }),
           2.0);
  }
}
BENCHMARK(BM_KbhitSpinStaticScreen2s_Terminal)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
