// floodfill of a whole 1024 x 768 screen beside a bar over the same screen, and of a winding
// region of many spans; a page flip beside the work of one presentation (the indexed frame
// converted to 32-bit pixels, as the window and the terminal do each time they show it).
#include <benchmark/benchmark.h>

#include <vector>

#include <graphics.h>
#include "platform/display/palette_lut.h"
#include "platform/graphics/pages.h"
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

void enter_1024x768() {
  brix::test::reset_graphics();
  int driver = IBM8514, mode = IBM8514HI;
  initgraph(&driver, &mode, "");
}

void BM_BarFullScreen(benchmark::State& st) {
  enter_1024x768();
  int color = 0;
  for (auto _ : st) {
    setfillstyle(SOLID_FILL, 1 + (++color & 7));
    bar(0, 0, kWidth - 1, kHeight - 1);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_BarFullScreen)->Unit(benchmark::kMicrosecond);

// The same pixels: nothing of the border colour on the screen, so the region is all of it.
void BM_FloodFillFullScreen(benchmark::State& st) {
  enter_1024x768();
  int color = 0;
  for (auto _ : st) {
    setfillstyle(SOLID_FILL, 1 + (++color & 7));
    floodfill(kWidth / 2, kHeight / 2, WHITE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FloodFillFullScreen)->Unit(benchmark::kMicrosecond);

// Walls of the border colour every 8 columns, open at the top and the bottom by turns: one
// region that winds up and down through 128 corridors, 128 spans to a row.
void BM_FloodFillWindingScreen(benchmark::State& st) {
  enter_1024x768();
  setcolor(WHITE);
  for (int x = 7, k = 0; x < kWidth; x += 8, ++k)
    k % 2 == 0 ? line(x, 1, x, kHeight - 1) : line(x, 0, x, kHeight - 2);
  int color = 0;
  for (auto _ : st) {
    setfillstyle(SOLID_FILL, 1 + (++color & 7));
    floodfill(0, 0, WHITE);
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kWidth * kHeight * 7 / 8);
}
BENCHMARK(BM_FloodFillWindingScreen)->Unit(benchmark::kMicrosecond);

void BM_PageFlip(benchmark::State& st) {
  enter_1024x768();
  int page = 0;
  for (auto _ : st) {
    page ^= 1;
    setactivepage(page ^ 1);
    setvisualpage(page);
    benchmark::DoNotOptimize(brix::gfx::visible_frame().pixels.data());
  }
}
BENCHMARK(BM_PageFlip);

void BM_PresentationConvert(benchmark::State& st) {
  enter_1024x768();
  std::vector<uint32_t> argb(static_cast<size_t>(kWidth) * kHeight);
  const brix::display::ArgbTable table = brix::display::make_argb_table(brix::gfx::state().palette);
  for (auto _ : st) {
    const brix::gfx::Surface& frame = brix::gfx::visible_frame();
    brix::display::convert_frame(frame.pixels.data(), frame.width, frame.width, frame.height, table,
                                 argb.data(), static_cast<size_t>(frame.width) * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PresentationConvert)->Unit(benchmark::kMicrosecond);

// A flip and the presentation that shows it: no more than the presentation alone.
void BM_PageFlipThenPresentation(benchmark::State& st) {
  enter_1024x768();
  std::vector<uint32_t> argb(static_cast<size_t>(kWidth) * kHeight);
  const brix::display::ArgbTable table = brix::display::make_argb_table(brix::gfx::state().palette);
  int page = 0;
  for (auto _ : st) {
    page ^= 1;
    setactivepage(page ^ 1);
    setvisualpage(page);
    const brix::gfx::Surface& frame = brix::gfx::visible_frame();
    brix::display::convert_frame(frame.pixels.data(), frame.width, frame.width, frame.height, table,
                                 argb.data(), static_cast<size_t>(frame.width) * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PageFlipThenPresentation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
