// Circles, filled ellipses and pie slices on a 1024x768 8-bit surface, beside cairo doing the
// same work and, for circles and ellipses, beside a plain midpoint loop that draws the same
// pixels.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <numbers>
#include <vector>

#include <graphics.h>
#include "bench/graphics_raster/plain_loops.h"
#include "bench/graphics_raster/workloads.h"

namespace brix::bench {
namespace {

constexpr double kPi = std::numbers::pi;

// A circle is three ints, centre x, centre y and radius, so circle 2 starts at index 6. The
// pointer leads into the shared list, and i must stay below kShapes.
const int* circle_at(int i) {
  return &shapes().circles[static_cast<size_t>(i) * 3];
}
// An ellipse is four ints: centre x and y, then the horizontal and vertical radius.
const int* ellipse_at(int i) {
  return &shapes().ellipses[static_cast<size_t>(i) * 4];
}

// Draws the same circles with either the plain loop or the library, so that their pixel totals can
// be compared.
int64_t circle_pixels(bool plain) {
  return pixels_per_shape(
      kShapes,
      [&](int i) {
        const int* c = circle_at(i);
        plain ? plain_circle(frame(), c[0], c[1], c[2], kPenColor) : circle(c[0], c[1], c[2]);
      },
      [](int i) {
        const int* c = circle_at(i);
        // The radius grows by 1 to leave a pixel of room around the outline.
        return box_around(c[0], c[1], c[2] + 1, c[2] + 1);
      });
}

void BM_Circles_Ours(benchmark::State& st) {
  // Counting draws on the surface too, so it is done before ours() prepares the timed run.
  const int64_t px = circle_pixels(false);
  ours();
  for (auto _ : st) {
    for (int i = 0; i < kShapes; ++i) circle(circle_at(i)[0], circle_at(i)[1], circle_at(i)[2]);
    benchmark::ClobberMemory();
  }
  st.counters["pixels"] = static_cast<double>(px);
}
BENCHMARK(BM_Circles_Ours)->Unit(benchmark::kMillisecond);

void BM_Circles_Midpoint(benchmark::State& st) {
  // The plain loop is timed only once its pixel count has been reported against the library's and
  // accepted.
  if (!report_pixels(st, circle_pixels(true), circle_pixels(false))) return;
  ours();
  uint8_t* px = frame();
  for (auto _ : st) {
    for (int i = 0; i < kShapes; ++i) {
      const int* c = circle_at(i);
      plain_circle(px, c[0], c[1], c[2], kPenColor);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Circles_Midpoint)->Unit(benchmark::kMillisecond);

void BM_Circles_Cairo(benchmark::State& st) {
  CairoCanvas cv;
  for (auto _ : st) {
    for (int i = 0; i < kShapes; ++i) {
      const int* c = circle_at(i);
      // A new sub-path has no current point, so cairo_arc adds no line leading to the start of the
      // circle.
      cairo_new_sub_path(cv.cr);
      cairo_arc(cv.cr, c[0] + 0.5, c[1] + 0.5, c[2], 0, 2 * kPi);
      cairo_stroke(cv.cr);
    }
    cairo_surface_flush(cv.surface);
  }
}
BENCHMARK(BM_Circles_Cairo)->Unit(benchmark::kMillisecond);

int64_t fillellipse_pixels(bool plain) {
  return pixels_per_shape(
      kShapes,
      [&](int i) {
        const int* e = ellipse_at(i);
        // The plain loop is handed its fill and outline colours, while fillellipse takes none and
        // uses the library's current settings.
        plain ? plain_fillellipse(frame(), e[0], e[1], e[2], e[3], kFillColor, kPenColor)
              : fillellipse(e[0], e[1], e[2], e[3]);
      },
      [](int i) {
        const int* e = ellipse_at(i);
        return box_around(e[0], e[1], e[2] + 1, e[3] + 1);
      });
}

void BM_Fillellipse_Ours(benchmark::State& st) {
  const int64_t px = fillellipse_pixels(false);
  ours();
  for (auto _ : st) {
    for (int i = 0; i < kShapes; ++i) {
      const int* e = ellipse_at(i);
      fillellipse(e[0], e[1], e[2], e[3]);
    }
    benchmark::ClobberMemory();
  }
  st.counters["pixels"] = static_cast<double>(px);
}
BENCHMARK(BM_Fillellipse_Ours)->Unit(benchmark::kMillisecond);

void BM_Fillellipse_Midpoint(benchmark::State& st) {
  if (!report_pixels(st, fillellipse_pixels(true), fillellipse_pixels(false))) return;
  ours();
  uint8_t* px = frame();
  for (auto _ : st) {
    for (int i = 0; i < kShapes; ++i) {
      const int* e = ellipse_at(i);
      plain_fillellipse(px, e[0], e[1], e[2], e[3], kFillColor, kPenColor);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Fillellipse_Midpoint)->Unit(benchmark::kMillisecond);

void BM_Fillellipse_Cairo(benchmark::State& st) {
  CairoCanvas cv;
  for (auto _ : st) {
    for (int i = 0; i < kShapes; ++i) {
      const int* e = ellipse_at(i);
      cairo_save(cv.cr);
      cairo_translate(cv.cr, e[0] + 0.5, e[1] + 0.5);
      // A zero radius would make the matrix impossible to invert, which puts the cairo context
      // into an error state that stops later drawing. Half a pixel stands in for it, giving a
      // shape one pixel across.
      cairo_scale(cv.cr, e[2] > 0 ? e[2] : 0.5, e[3] > 0 ? e[3] : 0.5);
      cairo_new_sub_path(cv.cr);
      cairo_arc(cv.cr, 0, 0, 1, 0, 2 * kPi);
      // Points are transformed as they join the path, so the ellipse keeps its shape after the
      // restore. Restoring before the stroke keeps the line width even; under the scale it would
      // stretch with the radii.
      cairo_restore(cv.cr);
      cairo_fill_preserve(cv.cr);
      cairo_stroke(cv.cr);
    }
    cairo_surface_flush(cv.surface);
  }
}
BENCHMARK(BM_Fillellipse_Cairo)->Unit(benchmark::kMillisecond);

// Slices: start, end and radius at random; the wedge filled, then its arc and radii.
void BM_Pieslice_Ours(benchmark::State& st) {
  ours();
  const auto& p = shapes().pies;
  for (auto _ : st) {
    // A slice is five values: centre x and y, start and end angle in degrees, and radius.
    for (size_t i = 0; i < p.size(); i += 5) pieslice(p[i], p[i + 1], p[i + 2], p[i + 3], p[i + 4]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Pieslice_Ours)->Unit(benchmark::kMillisecond);

void BM_Pieslice_Cairo(benchmark::State& st) {
  CairoCanvas cv;
  const auto& p = shapes().pies;
  for (auto _ : st) {
    for (size_t i = 0; i < p.size(); i += 5) {
      const double x = p[i] + 0.5, y = p[i + 1] + 0.5;
      // Starting at the centre makes the arc call add the first radius, a line from here to where
      // the arc begins.
      cairo_move_to(cv.cr, x, y);
      // Screen angles run clockwise in cairo's y-down space: negate them and go backwards.
      cairo_arc_negative(cv.cr, x, y, p[i + 4], -p[i + 2] * kPi / 180, -p[i + 3] * kPi / 180);
      // Closing the path adds the second radius, from the arc's end back to the centre. For a
      // slice from 0 to 90 degrees the arc ran from 0 to -pi / 2, which is straight up on the
      // screen.
      cairo_close_path(cv.cr);
      cairo_fill_preserve(cv.cr);
      cairo_stroke(cv.cr);
    }
    cairo_surface_flush(cv.surface);
  }
}
BENCHMARK(BM_Pieslice_Cairo)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brix::bench
