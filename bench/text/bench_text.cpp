// One 40-character line drawn with outtextxy in font 0 (size 1, 8 pixels) and font 1 (size 4,
// a 21-pixel line), side by side with the same line through cairo's text API at those sizes on
// an 8-bit alpha surface without antialiasing. Items are glyphs.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace {

constexpr const char* kLine = "The quick brown fox jumps over a lazy do";  // 40 characters
constexpr int kGlyphs = 40;

void setup_screen() {
  brix::test::fresh_screen(640, 480);
}

void BM_OuttextFont(benchmark::State& st, int font, int size) {
  setup_screen();
  settextstyle(font, HORIZ_DIR, size);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  if (brix::gfx::state().error != grOk) st.SkipWithError("font did not load");
  int y = 0;
  for (auto _ : st) {
    outtextxy(4, 20 + y, kLine);
    y = (y + 7) % 400;
    benchmark::ClobberMemory();
  }
  st.SetItemsProcessed(st.iterations() * kGlyphs);
}

void BM_CairoShowText(benchmark::State& st, double pixel_size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 640, 480);
  cairo_t* cr = cairo_create(surface);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_set_font_options(cr, options);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, pixel_size);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  int y = 0;
  for (auto _ : st) {
    cairo_move_to(cr, 4, 40 + y);
    cairo_show_text(cr, kLine);
    y = (y + 7) % 400;
  }
  cairo_surface_flush(surface);
  st.SetItemsProcessed(st.iterations() * kGlyphs);
  cairo_font_options_destroy(options);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

BENCHMARK_CAPTURE(BM_OuttextFont, font0_size1, DEFAULT_FONT, 1);
BENCHMARK_CAPTURE(BM_OuttextFont, font1_size4, TRIPLEX_FONT, 4);
BENCHMARK_CAPTURE(BM_CairoShowText, cairo_8px, 8.0);
BENCHMARK_CAPTURE(BM_CairoShowText, cairo_21px, 21.0);

}  // namespace

BENCHMARK_MAIN();
