// The raster primitives against cairo doing the same work on a 1024x768 8-bit surface
// (cairo: an A8 image surface without antialiasing), and memset as the bandwidth limit.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kShapes = 10000;

struct Shapes {
  std::vector<int> lines;      // x0 y0 x1 y1 per line
  std::vector<int16_t> polys;  // five corners per polygon
  std::vector<int> circles;    // x y r per circle
};

const Shapes& shapes() {
  static const Shapes s = [] {
    Shapes out;
    std::mt19937 rng(1958);
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1), r(0, 75);
    for (int i = 0; i < kShapes; ++i)
      out.lines.insert(out.lines.end(), {x(rng), y(rng), x(rng), y(rng)});
    for (int i = 0; i < kShapes * 5; ++i) {
      out.polys.push_back(static_cast<int16_t>(x(rng)));
      out.polys.push_back(static_cast<int16_t>(y(rng)));
    }
    for (int i = 0; i < kShapes; ++i)
      out.circles.insert(out.circles.end(), {x(rng), y(rng), r(rng)});
    return out;
  }();
  return s;
}

void ours() {
  brix::test::fresh_screen(kWidth, kHeight);
  setcolor(200);
  setfillstyle(SOLID_FILL, 100);
}

struct CairoCanvas {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  CairoCanvas() {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
  }
  ~CairoCanvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

void frame_bytes(benchmark::State& st) {
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * kWidth * kHeight);
}

void BM_Memset(benchmark::State& st) {
  ours();
  auto& px = brix::gfx::state().surface.pixels;
  for (auto _ : st) {
    std::memset(px.data(), 7, px.size());
    benchmark::ClobberMemory();
  }
  frame_bytes(st);
}
BENCHMARK(BM_Memset);

void BM_Ours_FullScreenBar(benchmark::State& st) {
  ours();
  for (auto _ : st) {
    bar(0, 0, kWidth - 1, kHeight - 1);
    benchmark::ClobberMemory();
  }
  frame_bytes(st);
}
BENCHMARK(BM_Ours_FullScreenBar);

void BM_Cairo_FullScreenBar(benchmark::State& st) {
  CairoCanvas c;
  for (auto _ : st) {
    cairo_rectangle(c.cr, 0, 0, kWidth, kHeight);
    cairo_fill(c.cr);
    cairo_surface_flush(c.surface);
  }
  frame_bytes(st);
}
BENCHMARK(BM_Cairo_FullScreenBar);

void BM_Ours_Lines(benchmark::State& st) {
  ours();
  const auto& l = shapes().lines;
  for (auto _ : st) {
    for (size_t i = 0; i < l.size(); i += 4) line(l[i], l[i + 1], l[i + 2], l[i + 3]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Ours_Lines)->Unit(benchmark::kMillisecond);

void BM_Cairo_Lines(benchmark::State& st) {
  CairoCanvas c;
  const auto& l = shapes().lines;
  for (auto _ : st) {
    for (size_t i = 0; i < l.size(); i += 4) {
      cairo_move_to(c.cr, l[i] + 0.5, l[i + 1] + 0.5);
      cairo_line_to(c.cr, l[i + 2] + 0.5, l[i + 3] + 0.5);
      cairo_stroke(c.cr);
    }
    cairo_surface_flush(c.surface);
  }
}
BENCHMARK(BM_Cairo_Lines)->Unit(benchmark::kMillisecond);

// The spans the polygons cover, by a plain even-odd scan: memset over exactly these is the
// bandwidth limit of the polygon benchmark, whose spans are short and scattered.
std::vector<std::pair<int, int>> polygon_spans() {
  std::vector<std::pair<int, int>> spans;
  const auto& p = shapes().polys;
  for (size_t i = 0; i < p.size(); i += 10) {
    for (int y = 0; y < kHeight; ++y) {
      std::vector<double> xs;
      for (int k = 0; k < 5; ++k) {
        const int x0 = p[i + 2 * k], y0 = p[i + 2 * k + 1];
        const int x1 = p[i + (2 * k + 2) % 10], y1 = p[i + (2 * k + 3) % 10];
        if ((y0 <= y) != (y1 <= y)) xs.push_back(x0 + double(y - y0) * (x1 - x0) / (y1 - y0));
      }
      std::sort(xs.begin(), xs.end());
      for (size_t j = 0; j + 1 < xs.size(); j += 2) {
        const int a = static_cast<int>(std::ceil(xs[j])),
                  b = static_cast<int>(std::floor(xs[j + 1]));
        if (a <= b) spans.emplace_back(y * kWidth + a, b - a + 1);
      }
    }
  }
  return spans;
}

void BM_Memset_PolygonSpans(benchmark::State& st) {
  ours();
  const std::vector<std::pair<int, int>> spans = polygon_spans();
  uint8_t* px = brix::gfx::state().surface.pixels.data();
  int64_t bytes = 0;
  for (const auto& s : spans) bytes += s.second;
  for (auto _ : st) {
    for (const auto& [off, len] : spans) std::memset(px + off, 100, static_cast<size_t>(len));
    benchmark::ClobberMemory();
  }
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * bytes);
}
BENCHMARK(BM_Memset_PolygonSpans)->Unit(benchmark::kMillisecond);

// fillpoly fills and outlines each polygon.
void BM_Ours_Polygons(benchmark::State& st) {
  ours();
  const auto& p = shapes().polys;
  for (auto _ : st) {
    for (size_t i = 0; i < p.size(); i += 10) fillpoly(5, p.data() + i);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Ours_Polygons)->Unit(benchmark::kMillisecond);

void cairo_polygon_path(cairo_t* cr, const int16_t* p) {
  cairo_move_to(cr, p[0] + 0.5, p[1] + 0.5);
  for (int k = 1; k < 5; ++k) cairo_line_to(cr, p[2 * k] + 0.5, p[2 * k + 1] + 0.5);
  cairo_close_path(cr);
}

// The fill alone: cairo's cheaper half of what fillpoly does.
void BM_Cairo_Polygons_FillOnly(benchmark::State& st) {
  CairoCanvas c;
  cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
  const auto& p = shapes().polys;
  for (auto _ : st) {
    for (size_t i = 0; i < p.size(); i += 10) {
      cairo_polygon_path(c.cr, p.data() + i);
      cairo_fill(c.cr);
    }
    cairo_surface_flush(c.surface);
  }
}
BENCHMARK(BM_Cairo_Polygons_FillOnly)->Unit(benchmark::kMillisecond);

void BM_Cairo_Polygons_FillAndOutline(benchmark::State& st) {
  CairoCanvas c;
  cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
  const auto& p = shapes().polys;
  for (auto _ : st) {
    for (size_t i = 0; i < p.size(); i += 10) {
      cairo_polygon_path(c.cr, p.data() + i);
      cairo_fill_preserve(c.cr);
      cairo_stroke(c.cr);
    }
    cairo_surface_flush(c.surface);
  }
}
BENCHMARK(BM_Cairo_Polygons_FillAndOutline)->Unit(benchmark::kMillisecond);

void BM_Ours_Circles(benchmark::State& st) {
  ours();
  const auto& c = shapes().circles;
  for (auto _ : st) {
    for (size_t i = 0; i < c.size(); i += 3) circle(c[i], c[i + 1], c[i + 2]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Ours_Circles)->Unit(benchmark::kMillisecond);

void BM_Cairo_Circles(benchmark::State& st) {
  CairoCanvas cv;
  const auto& c = shapes().circles;
  for (auto _ : st) {
    for (size_t i = 0; i < c.size(); i += 3) {
      cairo_new_sub_path(cv.cr);
      cairo_arc(cv.cr, c[i] + 0.5, c[i + 1] + 0.5, c[i + 2], 0, 2 * 3.14159265358979);
      cairo_stroke(cv.cr);
    }
    cairo_surface_flush(cv.surface);
  }
}
BENCHMARK(BM_Cairo_Circles)->Unit(benchmark::kMillisecond);

}  // namespace
