// Bars, lines and polygons on a 1024x768 8-bit surface, each beside cairo doing the same work
// (an A8 image surface without antialiasing) and, where one exists, beside the plainest
// correct loop that draws the same pixels (memset, Bresenham).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <graphics.h>
#include "bench/graphics_raster/plain_loops.h"
#include "bench/graphics_raster/workloads.h"

namespace brix::bench {
namespace {

// Call it after the timing loop, when iterations() holds the number of passes made.
void frame_bytes(benchmark::State& st, int64_t bytes_per_pass) {
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * bytes_per_pass);
}

// --- bars: the whole screen, and a block of whole rows ---

constexpr int kBlockTop = 100, kBlockRows = 64;

// One memset can cover several rows because they lie kWidth bytes apart with no gap. For top 100
// and 64 rows it starts at byte 102400 and writes 65536 bytes.
void memset_rows(int top, int rows) {
  std::memset(frame() + size_t{static_cast<unsigned>(top)} * kWidth, kFillColor,
              size_t{kWidth} * static_cast<unsigned>(rows));
}

// The memset must fill what bar fills: the frames of the two, each from an empty screen, are
// compared before the memset is timed.
bool memset_fills_the_bar(benchmark::State& st, int top, int rows) {
  const size_t size = size_t{kWidth} * kHeight;
  ours();
  // The corners of bar are inclusive, hence both - 1: rows 100 to 163 make 64 rows.
  bar(0, top, kWidth - 1, top + rows - 1);
  // Both passes draw into the same surface, so the bar's pixels are copied out before ours()
  // prepares it for the memset.
  const std::vector<uint8_t> bar_frame(frame(), frame() + size);
  ours();
  memset_rows(top, rows);
  const std::vector<uint8_t> memset_frame(frame(), frame() + size);
  // Equal counts can still lie in different places, so the frames are also compared byte by byte.
  // The counts go first, since a failed comparison there ends the expression.
  return report_pixels(st, std::count(memset_frame.begin(), memset_frame.end(), kFillColor),
                       std::count(bar_frame.begin(), bar_frame.end(), kFillColor)) &&
         memset_frame == bar_frame;
}

void BM_FullScreenBar_Memset(benchmark::State& st) {
  if (!memset_fills_the_bar(st, 0, kHeight)) return;
  // The check has drawn on the surface, so it is prepared again before timing.
  ours();
  for (auto _ : st) {
    memset_rows(0, kHeight);
    benchmark::ClobberMemory();
  }
  frame_bytes(st, int64_t{kWidth} * kHeight);
}
BENCHMARK(BM_FullScreenBar_Memset);

void BM_FullScreenBar_Ours(benchmark::State& st) {
  ours();
  for (auto _ : st) {
    bar(0, 0, kWidth - 1, kHeight - 1);
    // Makes the compiler assume that memory is read here, so it cannot drop or merge the stores of
    // successive passes.
    benchmark::ClobberMemory();
  }
  frame_bytes(st, int64_t{kWidth} * kHeight);
}
BENCHMARK(BM_FullScreenBar_Ours);

void BM_FullScreenBar_Cairo(benchmark::State& st) {
  CairoCanvas c;
  for (auto _ : st) {
    cairo_rectangle(c.cr, 0, 0, kWidth, kHeight);
    cairo_fill(c.cr);
    // Inside the timed loop, so that drawing cairo may still hold back is finished and paid for in
    // the same pass.
    cairo_surface_flush(c.surface);
  }
  frame_bytes(st, int64_t{kWidth} * kHeight);
}
BENCHMARK(BM_FullScreenBar_Cairo);

void BM_FullWidthBar_Memset(benchmark::State& st) {
  if (!memset_fills_the_bar(st, kBlockTop, kBlockRows)) return;
  ours();
  for (auto _ : st) {
    memset_rows(kBlockTop, kBlockRows);
    benchmark::ClobberMemory();
  }
  frame_bytes(st, int64_t{kWidth} * kBlockRows);
}
BENCHMARK(BM_FullWidthBar_Memset);

void BM_FullWidthBar_Ours(benchmark::State& st) {
  ours();
  for (auto _ : st) {
    bar(0, kBlockTop, kWidth - 1, kBlockTop + kBlockRows - 1);
    benchmark::ClobberMemory();
  }
  frame_bytes(st, int64_t{kWidth} * kBlockRows);
}
BENCHMARK(BM_FullWidthBar_Ours);

// --- lines: anywhere on the screen, and short ones ---

template <typename Draw>
void each_line(const std::vector<int>& l, Draw draw) {
  // A line is four consecutive ints, x and y of one end and then of the other. The list's size
  // must be a multiple of 4, or the last call reads past its end.
  for (size_t i = 0; i < l.size(); i += 4) draw(l[i], l[i + 1], l[i + 2], l[i + 3]);
}

// Gives pixels_per_shape two callbacks, one that draws line i and one that returns its bounding
// box. Both variants draw the same list, so lines_plain can compare their totals.
int64_t line_pixels(const std::vector<int>& l, bool plain) {
  return pixels_per_shape(
      static_cast<int>(l.size() / 4),
      [&](int i) {
        const int* p = &l[static_cast<size_t>(i) * 4];
        plain ? plain_line(frame(), p[0], p[1], p[2], p[3], kPenColor)
              : line(p[0], p[1], p[2], p[3]);
      },
      [&](int i) {
        const int* p = &l[static_cast<size_t>(i) * 4];
        // The ends come in either order, so min and max sort them: a line from (30, 5) to (10, 9)
        // has the box 10, 5, 30, 9.
        return Box{std::min(p[0], p[2]), std::min(p[1], p[3]), std::max(p[0], p[2]),
                   std::max(p[1], p[3])};
      });
}

void lines_ours(benchmark::State& st, const std::vector<int>& l) {
  // Counting draws the lines itself, so it comes before ours() and outside the timed loop.
  const int64_t px = line_pixels(l, false);
  ours();
  for (auto _ : st) {
    each_line(l, [](int a, int b, int c, int d) { line(a, b, c, d); });
    benchmark::ClobberMemory();
  }
  st.counters["pixels"] = static_cast<double>(px);
}

void lines_plain(benchmark::State& st, const std::vector<int>& l) {
  if (!report_pixels(st, line_pixels(l, true), line_pixels(l, false))) return;
  ours();
  // Taken after ours(), so that it points into the surface as prepared for the timing.
  uint8_t* px = frame();
  for (auto _ : st) {
    each_line(l, [px](int a, int b, int c, int d) { plain_line(px, a, b, c, d, kPenColor); });
    benchmark::ClobberMemory();
  }
}

void lines_cairo(benchmark::State& st, const std::vector<int>& l) {
  CairoCanvas c;
  for (auto _ : st) {
    each_line(l, [&](int a, int b, int x, int y) {
      // Whole coordinates are pixel edges in cairo. Adding 0.5 moves the line to pixel centres:
      // pixel 10 spans 10 to 11, with its centre at 10.5.
      cairo_move_to(c.cr, a + 0.5, b + 0.5);
      cairo_line_to(c.cr, x + 0.5, y + 0.5);
      // Stroking also clears the path, so each line is drawn once and the next one starts afresh.
      cairo_stroke(c.cr);
    });
    cairo_surface_flush(c.surface);
  }
}

void BM_Lines_Ours(benchmark::State& st) {
  lines_ours(st, shapes().lines);
}
BENCHMARK(BM_Lines_Ours)->Unit(benchmark::kMillisecond);
void BM_Lines_Bresenham(benchmark::State& st) {
  lines_plain(st, shapes().lines);
}
BENCHMARK(BM_Lines_Bresenham)->Unit(benchmark::kMillisecond);
void BM_Lines_Cairo(benchmark::State& st) {
  lines_cairo(st, shapes().lines);
}
BENCHMARK(BM_Lines_Cairo)->Unit(benchmark::kMillisecond);

void BM_ShortLines_Ours(benchmark::State& st) {
  lines_ours(st, shapes().short_lines);
}
BENCHMARK(BM_ShortLines_Ours)->Unit(benchmark::kMicrosecond);
void BM_ShortLines_Bresenham(benchmark::State& st) {
  lines_plain(st, shapes().short_lines);
}
BENCHMARK(BM_ShortLines_Bresenham)->Unit(benchmark::kMicrosecond);
void BM_ShortLines_Cairo(benchmark::State& st) {
  lines_cairo(st, shapes().short_lines);
}
BENCHMARK(BM_ShortLines_Cairo)->Unit(benchmark::kMicrosecond);

// --- polygons: many with five corners, and one with very many ---

// The spans the polygons cover, by a plain even-odd scan: memset over exactly these is the
// bandwidth limit of the polygon benchmark, whose spans are short and scattered.
std::vector<std::pair<int, int>> polygon_spans() {
  // Each span is the offset of its first byte in the frame and its length in bytes.
  std::vector<std::pair<int, int>> spans;
  const auto& p = shapes().polys;
  // A polygon takes ten values, five corners of x and y.
  for (size_t i = 0; i < p.size(); i += 10) {
    for (int y = 0; y < kHeight; ++y) {
      std::vector<double> xs;
      for (int k = 0; k < 5; ++k) {
        const int x0 = p[i + 2 * k], y0 = p[i + 2 * k + 1];
        // The remainder closes the polygon: for k = 4 the indices 10 and 11 wrap to 0 and 1, the
        // first corner.
        const int x1 = p[i + (2 * k + 2) % 10], y1 = p[i + (2 * k + 3) % 10];
        // An edge counts when just one of its ends is at or above row y. This leaves out
        // horizontal edges, so the division is never by zero, and a corner where the outline
        // passes through the row counts once. The edge from (10, 0) to (20, 10) crosses row 5 at
        // 10 + 5 * 10 / 10 = 15.
        if ((y0 <= y) != (y1 <= y)) xs.push_back(x0 + double(y - y0) * (x1 - x0) / (y1 - y0));
      }
      std::sort(xs.begin(), xs.end());
      // By the even-odd rule the inside lies between the first and second crossing, the third and
      // fourth, and so on, which is why they are sorted first.
      for (size_t j = 0; j + 1 < xs.size(); j += 2) {
        // Rounding inwards keeps the whole x positions between the crossings: 3.2 and 7.8 give 4
        // to 7, four pixels. Crossings at 5.2 and 5.8 give 6 and 5, an empty span that is dropped
        // below.
        const int a = static_cast<int>(std::ceil(xs[j])),
                  b = static_cast<int>(std::floor(xs[j + 1]));
        // Spans are not clipped in x, so the corners must lie within the frame's width for the
        // offset to stay in its row.
        if (a <= b) spans.emplace_back(y * kWidth + a, b - a + 1);
      }
    }
  }
  return spans;
}

void BM_Polygons_MemsetOfTheirSpans(benchmark::State& st) {
  ours();
  const std::vector<std::pair<int, int>> spans = polygon_spans();
  uint8_t* px = frame();
  int64_t bytes = 0;
  // Summed before the timing. Where polygons overlap, the shared pixels count once for each
  // polygon, just as the memsets write them.
  for (const auto& s : spans) bytes += s.second;
  for (auto _ : st) {
    for (const auto& [off, len] : spans)
      std::memset(px + off, kFillColor, static_cast<size_t>(len));
    benchmark::ClobberMemory();
  }
  frame_bytes(st, bytes);
}
BENCHMARK(BM_Polygons_MemsetOfTheirSpans)->Unit(benchmark::kMillisecond);

// fillpoly fills and outlines each polygon.
void BM_Polygons_Ours(benchmark::State& st) {
  ours();
  const auto& p = shapes().polys;
  for (auto _ : st) {
    for (size_t i = 0; i < p.size(); i += 10) fillpoly(5, p.data() + i);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Polygons_Ours)->Unit(benchmark::kMillisecond);

// Adds one closed outline to the path and draws nothing; the caller fills or strokes it. The
// corner count must be at least 1, since the first corner is read unconditionally.
void cairo_polygon_path(cairo_t* cr, const int16_t* p, int corners) {
  cairo_move_to(cr, p[0] + 0.5, p[1] + 0.5);
  for (int k = 1; k < corners; ++k) cairo_line_to(cr, p[2 * k] + 0.5, p[2 * k + 1] + 0.5);
  cairo_close_path(cr);
}

// The fill alone: cairo's cheaper half of what fillpoly does.
void BM_Polygons_CairoFillOnly(benchmark::State& st) {
  CairoCanvas c;
  cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
  const auto& p = shapes().polys;
  for (auto _ : st) {
    for (size_t i = 0; i < p.size(); i += 10) {
      cairo_polygon_path(c.cr, p.data() + i, 5);
      cairo_fill(c.cr);
    }
    cairo_surface_flush(c.surface);
  }
}
BENCHMARK(BM_Polygons_CairoFillOnly)->Unit(benchmark::kMillisecond);

void BM_Polygons_CairoFillAndOutline(benchmark::State& st) {
  CairoCanvas c;
  cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
  const auto& p = shapes().polys;
  for (auto _ : st) {
    for (size_t i = 0; i < p.size(); i += 10) {
      cairo_polygon_path(c.cr, p.data() + i, 5);
      // Keeps the path for the stroke that follows; cairo_fill would clear it and leave nothing to
      // outline.
      cairo_fill_preserve(c.cr);
      cairo_stroke(c.cr);
    }
    cairo_surface_flush(c.surface);
  }
}
BENCHMARK(BM_Polygons_CairoFillAndOutline)->Unit(benchmark::kMillisecond);

// One polygon through random corners of a width x height screen: its edges cross each other
// about corners² / 10 times, so a fill whose cost follows those crossings instead of each
// row's own would take minutes.
std::vector<int16_t> random_corners(int corners, int width, int height) {
  // The fixed seed gives our benchmark and cairo's the same polygon for the same arguments.
  std::mt19937 rng(1958);
  std::vector<int16_t> out;
  for (int i = 0; i < corners; ++i) {
    // Corners lie in 0 to width - 1 and 0 to height - 1, so neither size may exceed 32768 if the
    // values are to fit int16_t. Separate statements fix the order of the draws, x before y.
    out.push_back(static_cast<int16_t>(rng() % static_cast<unsigned>(width)));
    out.push_back(static_cast<int16_t>(rng() % static_cast<unsigned>(height)));
  }
  return out;
}

// Arguments: corners, width, height.
void BM_FillpolyRandomCorners_Ours(benchmark::State& st) {
  const int corners = static_cast<int>(st.range(0));
  const int width = static_cast<int>(st.range(1)), height = static_cast<int>(st.range(2));
  const std::vector<int16_t> p = random_corners(corners, width, height);
  // The screen has the size the corners were drawn for, so they all lie on it.
  ours(width, height);
  for (auto _ : st) {
    // The count is in corners, not values: the vector holds twice as many int16_t.
    fillpoly(corners, p.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillpolyRandomCorners_Ours)
    ->Args({10000, 320, 200})
    ->Args({100000, 320, 200})
    ->Args({10000, 1024, 768})
    ->Args({100000, 1024, 768})
    ->Unit(benchmark::kMillisecond);

void BM_FillpolyRandomCorners_CairoFillAndOutline(benchmark::State& st) {
  const int corners = static_cast<int>(st.range(0));
  const int width = static_cast<int>(st.range(1)), height = static_cast<int>(st.range(2));
  const std::vector<int16_t> p = random_corners(corners, width, height);
  CairoCanvas c(width, height);
  cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (auto _ : st) {
    cairo_polygon_path(c.cr, p.data(), corners);
    cairo_fill_preserve(c.cr);
    cairo_stroke(c.cr);
    cairo_surface_flush(c.surface);
  }
}
// Only the 10000-corner sizes run here, so the 100000-corner rows of our benchmark have no cairo
// figure beside them.
BENCHMARK(BM_FillpolyRandomCorners_CairoFillAndOutline)
    ->Args({10000, 320, 200})
    ->Args({10000, 1024, 768})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brix::bench
