// Circles, arcs, ellipses, filled ellipses and pie slices.
#include <gtest/gtest.h>

#include <string>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/graphics_raster/surface_picture.h"

namespace brix::gfx::test {
namespace {

// Builds the picture by asking, for each target pixel, which source pixel lands there; at width 63
// a horizontal flip makes column 0 read column 62. Newlines survive from the initial copy.
// Transposing swaps the coordinates without swapping the sizes, so it needs a square picture.
std::string mirrored(const std::string& pic, int w, int h, bool flip_x, bool flip_y,
                     bool transpose) {
  std::string out = pic;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sx = flip_x ? w - 1 - x : x, sy = flip_y ? h - 1 - y : y;
      if (transpose) std::swap(sx, sy);
      out[static_cast<size_t>(y * (w + 1) + x)] = pic[static_cast<size_t>(sy * (w + 1) + sx)];
    }
  }
  return out;
}

// Writes the aspect of mode 0 directly into the driver state. Callers do this after start_surface
// and before drawing, so the shape is computed with the new ratio.
void use_aspect(int xasp, int yasp) {
  state().driver.modes[0].xasp = xasp;
  state().driver.modes[0].yasp = yasp;
}

TEST(Circle, SmallCircleIsRound) {
  start_surface(9, 9);
  circle(4, 4, 3);
  EXPECT_EQ(surface_picture(), picture({
                                   ".........",
                                   "...###...",
                                   "..#...#..",
                                   ".#.....#.",
                                   ".#.....#.",
                                   ".#.....#.",
                                   "..#...#..",
                                   "...###...",
                                   ".........",
                               }));
  start_surface(3, 3);
  // Radius 0 is not empty: it draws the centre pixel.
  circle(1, 1, 0);
  EXPECT_EQ(surface_picture(), picture({"...", ".#.", "..."}));
}

TEST(Circle, EveryRadiusIsSymmetricInBothAxesAndTheDiagonal) {
  // Column and row 31 are the exact middle of 63, so the centre maps onto itself under each
  // mirroring, and radius 30 still fits.
  for (int r = 1; r <= 30; ++r) {
    start_surface(63, 63);
    circle(31, 31, r);
    const std::string pic = surface_picture();
    EXPECT_EQ(mirrored(pic, 63, 63, true, false, false), pic) << r;
    EXPECT_EQ(mirrored(pic, 63, 63, false, true, false), pic) << r;
    EXPECT_EQ(mirrored(pic, 63, 63, false, false, true), pic) << r;
  }
}

TEST(Circle, ModeAspectScalesTheVerticalRadius) {
  start_surface(40, 40);
  use_aspect(5000, 6000);
  circle(20, 20, 12);  // vertical radius 12 * 5 / 6 = 10
  const Surface& s = state().surface;
  // The outline's extremes are rows 20 - 10 and 20 + 10 and columns 20 - 12 and 20 + 12. Row 9
  // being empty rules out an unscaled or too tall circle.
  EXPECT_EQ(s.row(10)[20], 1);
  EXPECT_EQ(s.row(30)[20], 1);
  EXPECT_EQ(s.row(9)[20], 0);
  EXPECT_EQ(s.row(20)[8], 1);
  EXPECT_EQ(s.row(20)[32], 1);
}

TEST(Circle, ThickOutlineIsThreePixelsAcross) {
  start_surface(21, 21);
  setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);  // curves ignore the style but not the width
  circle(10, 10, 6);
  // The row is compared as raw bytes, and the length 21 must be given because the literal contains
  // zeros. Radius 6 puts the line's middle on columns 4 and 16, so the three pixels are 3 to 5 and
  // 15 to 17.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(state().surface.row(10)), 21),
            std::string("\0\0\0\1\1\1\0\0\0\0\0\0\0\0\0\1\1\1\0\0\0", 21));
}

TEST(Arc, QuartersJoinIntoTheWholeCircle) {
  start_surface(41, 41);
  circle(20, 20, 15);
  const std::string whole = surface_picture();
  start_surface(41, 41);
  // Neighbouring quarters share their end angle, so a gap or an extra pixel at 0, 90, 180 or 270
  // degrees would break the match with the circle.
  for (int a = 0; a < 360; a += 90) arc(20, 20, a, a + 90, 15);
  EXPECT_EQ(surface_picture(), whole);
  start_surface(41, 41);
  arc(20, 20, 0, 360, 15);
  EXPECT_EQ(surface_picture(), whole);
}

TEST(Arc, StaysInsideItsAngles) {
  start_surface(41, 41);
  arc(20, 20, 0, 90, 15);
  const Surface& s = state().surface;
  for (int y = 0; y < 41; ++y) {
    for (int x = 0; x < 41; ++x) {
      if (s.row(y)[x] != 0) {
        // Angles run anticlockwise from the right while y grows downwards, so 0 to 90 degrees is
        // the quadrant right of and above the centre.
        EXPECT_TRUE(x >= 20 && y <= 20) << x << "," << y;
      }
    }
  }
}

TEST(Arc, ReportsCentreAndEndsWithTheModeAspect) {
  struct Case {
    int xasp, yasp, st, en, r;
    arccoordstype expected;
  };
  // Expected values are the centre, then the start and end points. With aspect 5000 to 6000,
  // radius 12 becomes 12 * 5 / 6 = 10 vertically and the arc ends at y 0. At 45 degrees radius 10
  // gives 7.07, rounded to 7, hence (17, 3).
  const Case cases[] = {
      {10000, 10000, 0, 90, 6, {10, 10, 16, 10, 10, 4}},
      {5000, 6000, 0, 90, 12, {10, 10, 22, 10, 10, 0}},
      {10000, 10000, 180, 45, 10, {10, 10, 0, 10, 17, 3}},  // end below start wraps
  };
  for (const Case& c : cases) {
    start_surface(32, 32);
    use_aspect(c.xasp, c.yasp);
    arc(10, 10, c.st, c.en, c.r);
    const arccoordstype& a = state().last_arc;
    EXPECT_EQ(a.x, c.expected.x);
    EXPECT_EQ(a.y, c.expected.y);
    EXPECT_EQ(a.xstart, c.expected.xstart) << c.st;
    EXPECT_EQ(a.ystart, c.expected.ystart) << c.st;
    EXPECT_EQ(a.xend, c.expected.xend) << c.en;
    EXPECT_EQ(a.yend, c.expected.yend) << c.en;
  }
}

TEST(Ellipse, EndBelowStartWrapsOnce) {
  start_surface(41, 31);
  // 420 is 60 plus a full turn, so this spells out the range that 300 to 60 must be understood as.
  // The third drawing splits the same range at 360.
  ellipse(20, 15, 300, 420, 16, 9);
  const std::string wrapped_by_hand = surface_picture();
  start_surface(41, 31);
  ellipse(20, 15, 300, 60, 16, 9);
  EXPECT_EQ(surface_picture(), wrapped_by_hand);
  start_surface(41, 31);
  ellipse(20, 15, 300, 360, 16, 9);
  ellipse(20, 15, 0, 60, 16, 9);
  EXPECT_EQ(surface_picture(), wrapped_by_hand);
}

TEST(Fillellipse, FillsInsideAndOutlinesInTheDrawingColour) {
  start_surface(9, 7);
  // Radii 3 and 2 around (4, 3) give columns 1 to 7 and rows 1 to 5, with the outline replacing
  // the fill along the edge.
  fillellipse(4, 3, 3, 2);
  EXPECT_EQ(surface_picture(), picture({
                                   ".........",
                                   "..#####..",
                                   ".#+++++#.",
                                   ".#+++++#.",
                                   ".#+++++#.",
                                   "..#####..",
                                   ".........",
                               }));
}

TEST(Pieslice, FillsItsWedgeWithArcAndRadii) {
  start_surface(9, 9);
  pieslice(4, 4, 0, 90, 3);
  EXPECT_EQ(surface_picture(), picture({
                                   ".........",
                                   "....##...",
                                   "....#+#..",
                                   "....#++#.",
                                   "....####.",
                                   ".........",
                                   ".........",
                                   ".........",
                                   ".........",
                               }));
  // The wedge also records its arc's ends: 90 degrees lies straight above the centre, at y 4 - 3 =
  // 1.
  EXPECT_EQ(state().last_arc.xend, 4);
  EXPECT_EQ(state().last_arc.yend, 1);
}

TEST(Pieslice, ReflexWedgeAndSectorRadii) {
  start_surface(21, 21);
  pieslice(10, 10, 90, 360, 8);  // three quarters: the upper right quadrant stays empty
  const Surface& s = state().surface;
  // Offset (4, -5) is about 6.4 from the centre, well within radius 8, so this pixel is empty
  // because of its angle and not its distance.
  EXPECT_EQ(s.row(5)[14], 0);
  EXPECT_EQ(s.row(5)[6], 2);
  EXPECT_EQ(s.row(15)[6], 2);
  EXPECT_EQ(s.row(15)[14], 2);
  start_surface(21, 21);
  sector(10, 10, 0, 90, 8, 4);
  EXPECT_EQ(state().last_arc.xstart, 18);
  EXPECT_EQ(state().last_arc.yend, 6);
  // s refers to the state's surface and so shows the new drawing. Offset (2, -2) gives 4/64 +
  // 4/16, about 0.31, which is inside the ellipse and takes the fill colour.
  EXPECT_EQ(s.row(8)[12], 2);
}

}  // namespace
}  // namespace brix::gfx::test
