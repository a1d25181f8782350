// What the raster benchmarks share: the random shapes every contender draws, our library set
// up on a fresh surface, a cairo canvas of the same size, and the check that two contenders
// drew the same number of pixels.
#pragma once

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::bench {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kShapes = 10000;
constexpr uint8_t kPenColor = 200, kFillColor = 100;

struct Shapes {
  std::vector<int> lines;        // x0 y0 x1 y1 per line, anywhere on the screen
  std::vector<int> short_lines;  // x0 y0 x1 y1, at most 10 pixels along the major axis
  std::vector<int16_t> polys;    // five corners per polygon
  std::vector<int> circles;      // x y r per circle, r < 76
  std::vector<int> ellipses;     // x y rx ry per ellipse, radii < 76
  std::vector<int> pies;         // x y start end r per slice, r < 76
};

inline const Shapes& shapes() {
  static const Shapes s = [] {
    Shapes out;
    std::mt19937 rng(1958);
    std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1), r(0, 75);
    std::uniform_int_distribution<int> step(-10, 10), angle(0, 359);
    for (int i = 0; i < kShapes; ++i)
      out.lines.insert(out.lines.end(), {x(rng), y(rng), x(rng), y(rng)});
    for (int i = 0; i < kShapes; ++i) {
      const int x0 = 10 + x(rng) % (kWidth - 20), y0 = 10 + y(rng) % (kHeight - 20);
      out.short_lines.insert(out.short_lines.end(), {x0, y0, x0 + step(rng), y0 + step(rng)});
    }
    for (int i = 0; i < kShapes * 5; ++i) {
      out.polys.push_back(static_cast<int16_t>(x(rng)));
      out.polys.push_back(static_cast<int16_t>(y(rng)));
    }
    for (int i = 0; i < kShapes; ++i)
      out.circles.insert(out.circles.end(), {x(rng), y(rng), r(rng)});
    for (int i = 0; i < kShapes; ++i)
      out.ellipses.insert(out.ellipses.end(), {x(rng), y(rng), r(rng), r(rng)});
    for (int i = 0; i < kShapes; ++i)
      out.pies.insert(out.pies.end(), {x(rng), y(rng), angle(rng), angle(rng), r(rng)});
    return out;
  }();
  return s;
}

// Our library on a fresh width x height surface, pen and fill colours set.
inline void ours(int width = kWidth, int height = kHeight) {
  brix::test::fresh_screen(width, height);
  setcolor(kPenColor);
  setfillstyle(SOLID_FILL, kFillColor);
}

inline uint8_t* frame() {
  return brix::gfx::state().surface.pixels.data();
}

struct CairoCanvas {
  cairo_surface_t* surface;
  cairo_t* cr;
  explicit CairoCanvas(int width = kWidth, int height = kHeight)
      : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)),
        cr(cairo_create(surface)) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
  }
  ~CairoCanvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

// An inclusive screen box around one shape, cut to the screen.
struct Box {
  int x0, y0, x1, y1;
};

inline Box box_around(int x, int y, int rx, int ry) {
  return {std::max(0, x - rx), std::max(0, y - ry), std::min(kWidth - 1, x + rx),
          std::min(kHeight - 1, y + ry)};
}

// Pixels each shape leaves on an empty frame, summed over the shapes: draw(i) draws shape i
// on our surface, box(i) holds everything it can touch.
inline int64_t pixels_per_shape(int count, const std::function<void(int)>& draw,
                                const std::function<Box(int)>& box) {
  ours();
  uint8_t* px = frame();
  int64_t total = 0;
  for (int i = 0; i < count; ++i) {
    draw(i);
    const Box b = box(i);
    for (int y = b.y0; y <= b.y1; ++y) {
      uint8_t* row = px + static_cast<size_t>(y) * kWidth;
      for (int x = b.x0; x <= b.x1; ++x) total += row[x] != 0 ? 1 : 0;
      std::memset(row + b.x0, 0, static_cast<size_t>(b.x1 - b.x0 + 1));
    }
  }
  return total;
}

// Reports the pixels a contender draws per pass; a plain loop that disagrees with ours about
// them is no fair yardstick, and the benchmark says so instead of timing it.
inline bool report_pixels(benchmark::State& st, int64_t mine, int64_t reference) {
  st.counters["pixels"] = static_cast<double>(mine);
  if (mine == reference) return true;
  st.SkipWithError(
      ("drew " + std::to_string(mine) + " pixels, ours " + std::to_string(reference)).c_str());
  return false;
}

}  // namespace brix::bench
