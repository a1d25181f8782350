// Stroked glyphs are drawn by the line rule of `line`: every glyph of every font, kept as a
// mask (one unit a pixel, horizontal and upward) or drawn stroke by stroke (five pixels a
// unit), has the pixels of its strokes drawn with `line` from the same points.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <graphics.h>
#include "platform/graphics/text/chr_format.h"
#include "tests/text/text_test_support.h"

namespace {

using brix::gfx::StrokedFont;

StrokedFont read_font(const char* file) {
  std::ifstream in(std::string(BRIX_FONT_DIR) + "/" + file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  auto font = brix::gfx::decode_chr_file(bytes);
  if (!font) ADD_FAILURE() << file << " does not load";
  return font ? *font : StrokedFont{};
}

constexpr int kSide = 400;
constexpr int kX = 200, kY = 200;  // the pen point on the baseline

struct Way {
  const char* what;
  int dir;
  int scale;  // font units to pixels
  // Screen point of a glyph point (font units, y up) with the pen at (kX, kY).
  int px(int gx, int gy) const { return dir == HORIZ_DIR ? kX + scale * gx : kX - scale * gy; }
  int py(int gx, int gy) const { return dir == HORIZ_DIR ? kY - scale * gy : kY - scale * gx; }
};

TEST(StrokeLineRule, GlyphsHaveThePixelsOfTheirStrokesDrawnWithLine) {
  const struct {
    int font;
    const char* file;
  } fonts[] = {{TRIPLEX_FONT, "TRIP.CHR"},     {SMALL_FONT, "LITT.CHR"},
               {SANS_SERIF_FONT, "SANS.CHR"},  {GOTHIC_FONT, "GOTH.CHR"},
               {SCRIPT_FONT, "SCRI.CHR"},      {SIMPLEX_FONT, "SIMP.CHR"},
               {TRIPLEX_SCR_FONT, "TSCR.CHR"}, {COMPLEX_FONT, "LCOM.CHR"},
               {EUROPEAN_FONT, "EURO.CHR"},    {BOLD_FONT, "BOLD.CHR"}};
  const Way ways[] = {
      {"size 4", HORIZ_DIR, 1}, {"size 4 upward", VERT_DIR, 1}, {"user scale 5", HORIZ_DIR, 5}};
  for (const auto& f : fonts) {
    const StrokedFont font = read_font(f.file);
    ASSERT_EQ(font.baseline, 0) << f.file << ": the pen point is on the baseline";
    for (const Way& way : ways) {
      for (size_t i = 0; i < font.glyphs.size(); ++i) {
        const auto& g = font.glyphs[i];
        const char text[2] = {static_cast<char>(font.first_code + static_cast<int>(i)), 0};
        brix::test::fresh_screen(kSide, kSide);
        // Size 4 draws a unit as a pixel; the small font's half-pixel units need a user scale.
        const int units = font.units_per_pixel;
        if (way.scale == 1 && units == 1) {
          settextstyle(f.font, way.dir, 4);
        } else {
          setusercharsize(way.scale * units, 1, way.scale * units, 1);
          settextstyle(f.font, way.dir, USER_CHAR_SIZE);
        }
        settextjustify(way.dir == HORIZ_DIR ? LEFT_TEXT : RIGHT_TEXT, BOTTOM_TEXT);
        outtextxy(kX, kY, text);
        const auto drawn = brix::gfx::state().surface.pixels;

        brix::test::fresh_screen(kSide, kSide);
        int x = kX, y = kY;  // the pen starts at the origin
        for (uint32_t k = 0; k < g.op_count; ++k) {
          const auto& op = font.ops[g.first_op + k];
          const int nx = way.px(op.x, op.y), ny = way.py(op.x, op.y);
          if (op.draw) line(x, y, nx, ny);
          x = nx;
          y = ny;
        }
        ASSERT_EQ(drawn, brix::gfx::state().surface.pixels)
            << f.file << " '" << text << "' " << way.what;
      }
    }
  }
}

}  // namespace
