// Costs of showing frames and waiting for keys. The window benchmarks need a display server
// (for example Xvfb) and are skipped with a message without one.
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
#include "platform/display/display.h"
#include "platform/display/palette_lut.h"
#include "platform/display/test_seam.h"
#include "platform/display/window_display.h"
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace gfx = brix::gfx;
namespace display = brix::display;

namespace {

// A headless display reading keys from a pipe nobody writes to: kbhit finds nothing.
struct IdlePipe {
  int fds[2] = {-1, -1};
  IdlePipe() {
    if (::pipe(fds) != 0) std::abort();
  }
  ~IdlePipe() {
    display::use_headless("");
    ::close(fds[0]);
    ::close(fds[1]);
  }
};

// A window showing a 640 x 480 frame; nullptr without a display server.
display::WindowDisplay* open_window(benchmark::State& st) {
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
  brix::test::fresh_screen(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      gfx::state().surface.row(y)[x] = static_cast<uint8_t>(x / 40 + 16 * (y / 48));
  w->graphics_entered(0);
  return w;
}

void BM_KbhitNothingWaiting_Headless(benchmark::State& st) {
  IdlePipe idle;
  display::use_headless_fd(idle.fds[0]);
  for (auto _ : st) benchmark::DoNotOptimize(kbhit());
}
BENCHMARK(BM_KbhitNothingWaiting_Headless);

void BM_KbhitNothingWaiting_Window(benchmark::State& st) {
  if (open_window(st) == nullptr) return;
  for (auto _ : st) benchmark::DoNotOptimize(kbhit());
  display::use_headless("");
}
BENCHMARK(BM_KbhitNothingWaiting_Window);

// The palette demo's loop: one random entry changed, then kbhit, with the window showing it.
void BM_SetpaletteKbhitPairs_Window(benchmark::State& st) {
  display::WindowDisplay* w = open_window(st);
  if (w == nullptr) return;
  const uint64_t frames_before = w->frames_presented();
  const auto start = std::chrono::steady_clock::now();
  unsigned seed = 1;
  for (auto _ : st) {
    seed = seed * 1103515245u + 12345u;
    setpalette(1 + static_cast<int>((seed >> 16) % 254), static_cast<int>((seed >> 8) % 65));
    benchmark::DoNotOptimize(kbhit());
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  st.SetItemsProcessed(st.iterations());
  st.counters["frames_per_s"] =
      static_cast<double>(w->frames_presented() - frames_before) / seconds;
  display::use_headless("");
}
BENCHMARK(BM_SetpaletteKbhitPairs_Window)->MinTime(2.0);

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

double thread_cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// CPU share of one core used while getch waits 2 s for a key.
void measure_blocked_getch(benchmark::State& st, const std::function<void()>& press_key) {
  for (auto _ : st) {
    std::thread presser([&] {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      press_key();
    });
    const double cpu_before = thread_cpu_seconds();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(getch());
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    st.counters["cpu_percent_of_core"] = 100.0 * (thread_cpu_seconds() - cpu_before) / wall;
    st.SetIterationTime(wall);
    presser.join();
  }
}

void BM_BlockedGetch2s_Headless(benchmark::State& st) {
  IdlePipe idle;
  display::use_headless_fd(idle.fds[0]);
  measure_blocked_getch(st, [&] {
    if (::write(idle.fds[1], "k", 1) != 1) std::abort();
  });
}
BENCHMARK(BM_BlockedGetch2s_Headless)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BlockedGetch2s_Window(benchmark::State& st) {
  if (open_window(st) == nullptr) return;
  measure_blocked_getch(st, [] {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&e);
  });
  display::use_headless("");
}
BENCHMARK(BM_BlockedGetch2s_Window)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
