// Lines, line styles, thickness, write modes and the current position.
#include <gtest/gtest.h>

#include <cstdint>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/graphics_raster/surface_picture.h"

namespace brix::gfx::test {
namespace {

// Draws lines and rectangles through the public graphics calls on tiny surfaces and compares the
// pixels with pictures written as text rows. Every test calls start_surface before it draws, then
// sets style, write mode or position, so those settings apply to the surface under test. Where
// pixels cannot show the outcome, the tests read the error, line style, thickness or current
// position from state().
struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  std::string expected;
};

TEST(Line, DrawsTheExpectedPixels) {
  const LineCase cases[] = {
      {"horizontal", 1, 1, 6, 1, picture({"........", ".######.", "........", "........"})},
      {"vertical", 2, 0, 2, 3, picture({"..#.....", "..#.....", "..#.....", "..#....."})},
      {"diagonal", 0, 0, 3, 3, picture({"#.......", ".#......", "..#.....", "...#...."})},
      {"shallow", 0, 0, 7, 2, picture({"##......", "..####..", "......##", "........"})},
      {"shallow reversed", 7, 2, 0, 0, picture({"##......", "..####..", "......##", "........"})},
      {"steep", 1, 3, 3, 0, picture({"...#....", "..#.....", "..#.....", ".#......"})},
      {"one point", 5, 2, 5, 2, picture({"........", "........", ".....#..", "........"})},
  };
  // The shallow case shows the rounding: from (0,0) to (7,2) the ideal y is 0.29 at x = 1, 0.57 at
  // x = 2 and 1.71 at x = 6, so the row changes at x = 2 and x = 6.
  for (const LineCase& c : cases) {
    start_surface(8, 4);
    line(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(surface_picture(), c.expected) << c.name;
  }
}

TEST(Line, ReverseCoversTheSamePixels) {
  uint32_t seed = 7;
  // Returns a value from 0 to n - 1. The fixed seed and wrapping unsigned arithmetic repeat the
  // same 200 lines on every run, and the shift drops the low bits, which vary least in such a
  // generator.
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
  };
  for (int i = 0; i < 200; ++i) {
    const int x0 = next(16), y0 = next(16), x1 = next(16), y1 = next(16);
    start_surface(16, 16);
    line(x0, y0, x1, y1);
    const std::string forward = surface_picture();
    start_surface(16, 16);
    line(x1, y1, x0, y0);
    // Ties are the hard part: between (0,0) and (2,1) the middle pixel lies exactly half way, and
    // both directions must pick the same row.
    ASSERT_EQ(surface_picture(), forward) << x0 << "," << y0 << " " << x1 << "," << y1;
  }
}

TEST(LineStyle, MasksRunFromTheFirstPointAndThickLinesAreThree) {
  struct StyleCase {
    const char* name;
    int style;
    // Zero except in the USERBIT_LINE case, whose 0x8001 sets only the two end bits of a 16-pixel
    // run.
    unsigned pattern;
    int thickness;
    std::string expected;
  };
  const StyleCase cases[] = {
      {"dotted", DOTTED_LINE, 0, NORM_WIDTH,
       picture({"................", "##..##..##..##..", "................"})},
      {"dashed", DASHED_LINE, 0, NORM_WIDTH,
       picture({"................", "#####...#####...", "................"})},
      {"user", USERBIT_LINE, 0x8001, NORM_WIDTH,
       picture({"................", "#..............#", "................"})},
      {"thick solid", SOLID_LINE, 0, THICK_WIDTH,
       picture({"################", "################", "################"})},
      {"thick centre", CENTER_LINE, 0, THICK_WIDTH,
       picture({"######...####...", "######...####...", "######...####..."})},
  };
  for (const StyleCase& c : cases) {
    start_surface(16, 3);
    setlinestyle(c.style, c.pattern, c.thickness);
    line(0, 1, 15, 1);
    EXPECT_EQ(surface_picture(), c.expected) << c.name;
  }
}

TEST(LineStyle, ThickSteepLinesWidenAcross) {
  start_surface(5, 3);
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  line(2, 0, 2, 2);
  EXPECT_EQ(surface_picture(), picture({".###.", ".###.", ".###."}));
}

TEST(LineStyle, InvalidSettingsRecordAnErrorAndChangeNothing) {
  const int bad[][2] = {{-1, 1}, {5, 1}, {0, 0}, {0, 2}, {1, 4}};
  for (const auto& b : bad) {
    start_surface(4, 4);
    // Non-default values come first, so that a rejected call falling back to defaults would show
    // up below.
    setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
    setlinestyle(b[0], 0x1234, b[1]);
    EXPECT_EQ(state().error, grError) << b[0] << " " << b[1];
    EXPECT_EQ(state().line_style, DASHED_LINE);
    EXPECT_EQ(state().thickness, THICK_WIDTH);
  }
}

TEST(CurrentPosition, RelativeAndAbsoluteMovesDrawFromIt) {
  start_surface(6, 4);
  moveto(1, 1);
  linerel(3, 0);
  moverel(0, 2);
  lineto(1, 3);
  EXPECT_EQ(state().cp_x, 1);
  EXPECT_EQ(state().cp_y, 3);
  line(5, 0, 5, 0);  // line leaves the position alone
  EXPECT_EQ(state().cp_x, 1);
  EXPECT_EQ(surface_picture(), picture({".....#", ".####.", "......", ".####."}));
}

TEST(WriteMode, XorLinesUndoThemselves) {
  start_surface(8, 8);
  setfillstyle(SOLID_FILL, 3);
  bar(0, 0, 3, 7);
  const std::string before = surface_picture();
  setwritemode(XOR_PUT);
  line(0, 2, 7, 5);
  // A picture row is eight characters and a line break, so 2 * 9 is the first pixel of row 2.
  EXPECT_EQ(surface_picture()[2 * 9], '+') << "3 ^ 1 over the bar";
  line(0, 2, 7, 5);
  EXPECT_EQ(surface_picture(), before);
}

TEST(WriteMode, XorRectangleDrawsEachCornerOnce) {
  start_surface(6, 5);
  setwritemode(XOR_PUT);
  // The corners are given bottom right first. A corner pixel drawn by two sides would cancel under
  // XOR and leave a gap.
  rectangle(4, 3, 1, 0);
  EXPECT_EQ(surface_picture(), picture({".####.", ".#..#.", ".#..#.", ".####.", "......"}));
}

}  // namespace
}  // namespace brix::gfx::test
