// Costs of showing frames and waiting for keys: the demo's palette cycling and a static screen
// in the window and in a terminal, kbhit in a loop that draws, frame conversion. The window
// benchmarks need a display server (run_under_xvfb.sh starts one) and are skipped with a
// message without one. Run from the run directory: the demo's screens load the driver there.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <conio.h>
#include <graphics.h>
#include "bench/display/cpu_clock.h"
#include "bench/display/demo_setup.h"
#include "demo/shell/demo.h"
#include "platform/display/display.h"
#include "platform/display/palette_lut.h"
#include "platform/display/window_display.h"
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/headless.h"

namespace gfx = brix::gfx;
namespace display = brix::display;
using brix::bench::process_cpu_seconds;

namespace {

// A headless display reading keys from a pipe nobody writes to: kbhit finds nothing.
struct IdlePipe {
  int fds[2] = {-1, -1};
  IdlePipe() {
    if (::pipe(fds) != 0) std::abort();
  }
  ~IdlePipe() {
    brix::test::use_headless("");
    ::close(fds[0]);
    ::close(fds[1]);
  }
};

// The window display, active; nullptr (and the benchmark skipped) without a display server.
display::WindowDisplay* use_window(benchmark::State& st) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    st.SkipWithError("no display server (set DISPLAY, e.g. run under Xvfb)");
    return nullptr;
  }
  auto window = display::WindowDisplay::open();
  if (!window) {
    st.SkipWithError("the display server does not answer");
    return nullptr;
  }
  display::WindowDisplay* w = window.get();
  display::set_active(std::move(window));
  return w;
}

// The window shows frames on a thread of its own: waits (2 s at most) until the picture just
// drawn is up, so that showing it is not counted in what follows.
void wait_until_shown(const display::WindowDisplay& w) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (w.frames_presented() == 0 && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void press_return_in_window() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  e.key.keysym.scancode = SDL_SCANCODE_RETURN;
  SDL_PushEvent(&e);
}

// Runs `body` while another thread calls `press` after `seconds`; the process's CPU share of
// one core (every thread counted) and the wall time.
struct Measured {
  double cpu_percent = 0, wall_seconds = 0;
};
Measured measure(double seconds, const std::function<void()>& press,
                 const std::function<void()>& body) {
  std::thread presser([&] {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    press();
  });
  const double cpu_before = process_cpu_seconds();
  const auto start = std::chrono::steady_clock::now();
  body();
  Measured m;
  m.wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  m.cpu_percent = 100.0 * (process_cpu_seconds() - cpu_before) / m.wall_seconds;
  presser.join();
  return m;
}

// The demo's PaletteDemo for 10 s in the window, in mode `range(0)`: the frames it shows per
// second and what it costs.
void BM_PaletteDemo10s_Window(benchmark::State& st) {
  display::WindowDisplay* w = use_window(st);
  if (w == nullptr) return;
  if (!brix::bench::enter_demo_mode(static_cast<int16_t>(st.range(0)))) {
    st.SkipWithError("cannot enter the mode: run from the run directory");
    return;
  }
  for (auto _ : st) {
    const uint64_t frames_before = w->frames_presented();
    const Measured m = measure(10.0, press_return_in_window, [] { PaletteDemo(); });
    st.counters["cpu_percent_of_core"] = m.cpu_percent;
    st.counters["frames_per_s"] =
        static_cast<double>(w->frames_presented() - frames_before) / m.wall_seconds;
    st.SetIterationTime(m.wall_seconds);
  }
  closegraph();
  brix::test::use_headless("");
}
BENCHMARK(BM_PaletteDemo10s_Window)
    ->Arg(0)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The demo's saucer flight (a move every 70 ms through delay) for 5 s in the window, mode 2.
void BM_SaucerFlight5s_Window(benchmark::State& st) {
  display::WindowDisplay* w = use_window(st);
  if (w == nullptr) return;
  if (!brix::bench::enter_demo_mode(2)) {
    st.SkipWithError("cannot enter the mode: run from the run directory");
    return;
  }
  for (auto _ : st) {
    const uint64_t frames_before = w->frames_presented();
    const Measured m = measure(5.0, press_return_in_window, [] { PutImageDemo(); });
    st.counters["cpu_percent_of_core"] = m.cpu_percent;
    st.counters["frames_per_s"] =
        static_cast<double>(w->frames_presented() - frames_before) / m.wall_seconds;
    st.SetIterationTime(m.wall_seconds);
  }
  closegraph();
  brix::test::use_headless("");
}
BENCHMARK(BM_SaucerFlight5s_Window)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A program spinning on kbhit over a screen that does not change, for 2 s.
void BM_KbhitSpinStaticScreen2s_Window(benchmark::State& st) {
  display::WindowDisplay* w = use_window(st);
  if (w == nullptr) return;
  brix::bench::show_test_picture(640, 480);
  wait_until_shown(*w);
  for (auto _ : st) {
    const Measured m = measure(2.0, press_return_in_window, [] {
      while (!kbhit()) {
      }
      getch();
    });
    st.counters["cpu_percent_of_core"] = m.cpu_percent;
    st.SetIterationTime(m.wall_seconds);
  }
  brix::test::use_headless("");
}
BENCHMARK(BM_KbhitSpinStaticScreen2s_Window)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A static screen with the program blocked in getch for 2 s.
void BM_BlockedGetch2s_Window(benchmark::State& st) {
  display::WindowDisplay* w = use_window(st);
  if (w == nullptr) return;
  brix::bench::show_test_picture(640, 480);
  wait_until_shown(*w);
  for (auto _ : st) {
    const Measured m =
        measure(2.0, press_return_in_window, [] { benchmark::DoNotOptimize(getch()); });
    st.counters["cpu_percent_of_core"] = m.cpu_percent;
    st.SetIterationTime(m.wall_seconds);
  }
  brix::test::use_headless("");
}
BENCHMARK(BM_BlockedGetch2s_Window)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BlockedGetch2s_Headless(benchmark::State& st) {
  IdlePipe idle;
  brix::test::use_headless_fd(idle.fds[0]);
  for (auto _ : st) {
    const Measured m = measure(
        2.0,
        [&] {
          if (::write(idle.fds[1], "k", 1) != 1) std::abort();
        },
        [] { benchmark::DoNotOptimize(getch()); });
    st.counters["cpu_percent_of_core"] = m.cpu_percent;
    st.SetIterationTime(m.wall_seconds);
  }
}
BENCHMARK(BM_BlockedGetch2s_Headless)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A static screen while the program waits in getchar (a read of standard input), away from the
// console: the window's thread looks for changes and finds none.
void BM_BlockedInGetchar2s_Window(benchmark::State& st) {
  display::WindowDisplay* w = use_window(st);
  if (w == nullptr) return;
  brix::bench::show_test_picture(640, 480);
  wait_until_shown(*w);
  IdlePipe idle;
  for (auto _ : st) {
    const Measured m = measure(
        2.0,
        [&] {
          if (::write(idle.fds[1], "\n", 1) != 1) std::abort();
        },
        [&] {
          char c = 0;
          benchmark::DoNotOptimize(::read(idle.fds[0], &c, 1));
        });
    st.counters["cpu_percent_of_core"] = m.cpu_percent;
    st.SetIterationTime(m.wall_seconds);
  }
}
BENCHMARK(BM_BlockedInGetchar2s_Window)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void draw_line_at_random();

// A program that draws for 5 s without a console call, as a fractal that never polls: the
// frames the window's thread shows meanwhile and what that thread costs (the process's time
// less the drawing thread's).
void BM_DrawingAwayFromTheConsole5s_Window(benchmark::State& st) {
  display::WindowDisplay* w = use_window(st);
  if (w == nullptr) return;
  brix::bench::show_test_picture(640, 480);
  wait_until_shown(*w);
  for (auto _ : st) {
    const uint64_t frames_before = w->frames_presented();
    const double process_before = process_cpu_seconds();
    const double drawing_before = brix::bench::thread_cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end)
      for (int i = 0; i < 1000; ++i) draw_line_at_random();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double others = (process_cpu_seconds() - process_before) -
                          (brix::bench::thread_cpu_seconds() - drawing_before);
    st.counters["frames_per_s"] = static_cast<double>(w->frames_presented() - frames_before) / wall;
    st.counters["window_thread_cpu_percent"] = 100.0 * others / wall;
    st.SetIterationTime(wall);
  }
  brix::test::use_headless("");
}
BENCHMARK(BM_DrawingAwayFromTheConsole5s_Window)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Short random lines, as the demo's drawing screens draw between their polls.
struct LineDrawer {
  unsigned seed = 1;
  void draw() {
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 8) % 600), y = static_cast<int>((seed >> 16) % 440);
    setcolor(static_cast<int>(seed >> 24));
    line(x, y, x + 24, y + 17);
  }
};

void draw_line_at_random() {
  static LineDrawer drawer;
  drawer.draw();
}

// What kbhit adds to each pass of a loop that draws: the loop timed with and without it, in
// alternating rounds, on the display `make_display` makes active.
void kbhit_in_drawing_loop(benchmark::State& st) {
  constexpr int kPasses = 20000;
  LineDrawer drawer;
  double with_kbhit = 0, without = 0;
  int64_t rounds = 0;
  for (auto _ : st) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPasses; ++i) {
      drawer.draw();
      benchmark::DoNotOptimize(kbhit());
    }
    with_kbhit += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPasses; ++i) drawer.draw();
    without += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++rounds;
  }
  const double passes = static_cast<double>(rounds) * kPasses;
  st.counters["drawing_ns"] = 1e9 * without / passes;
  st.counters["kbhit_ns"] = 1e9 * (with_kbhit - without) / passes;
}

void BM_KbhitInDrawingLoop_Window(benchmark::State& st) {
  display::WindowDisplay* w = use_window(st);
  if (w == nullptr) return;
  brix::bench::show_test_picture(640, 480);
  wait_until_shown(*w);
  kbhit_in_drawing_loop(st);
  brix::test::use_headless("");
}
BENCHMARK(BM_KbhitInDrawingLoop_Window)->MinTime(2.0)->Unit(benchmark::kMillisecond);

void BM_KbhitInDrawingLoop_Headless(benchmark::State& st) {
  IdlePipe idle;
  brix::test::use_headless_fd(idle.fds[0]);
  brix::test::fresh_screen(640, 480);
  kbhit_in_drawing_loop(st);
}
BENCHMARK(BM_KbhitInDrawingLoop_Headless)->MinTime(1.0)->Unit(benchmark::kMillisecond);

void BM_ConvertFrame1024x768(benchmark::State& st) {
  std::vector<uint8_t> frame(1024 * 768);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 7);
  std::vector<uint32_t> out(frame.size());
  const display::ArgbTable table = display::make_argb_table(gfx::state().palette);
  for (auto _ : st) {
    display::convert_frame(frame.data(), 1024, 1024, 768, table, out.data(), 1024 * 4);
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(st.iterations() * static_cast<int64_t>(frame.size()));
}
BENCHMARK(BM_ConvertFrame1024x768)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
