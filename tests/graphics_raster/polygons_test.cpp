// Polylines and even-odd filled polygons.
#include <gtest/gtest.h>

#include <vector>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/graphics_raster/surface_picture.h"

namespace brix::gfx::test {
namespace {

// Checks filled and open polygons by comparing pictures or single pixels after public calls.
// fillpoly closes the shape itself, fills it by the even-odd rule and draws the outline over the
// fill, while drawpoly joins only the points given. Counts are numbers of points, not of
// coordinates, and bad input is seen through state().error.
TEST(Fillpoly, FillsInsideAndOutlinesClosed) {
  start_surface(9, 7);
  const int16_t triangle[] = {1, 1, 7, 1, 1, 5};  // closed by fillpoly itself
  fillpoly(3, triangle);
  EXPECT_EQ(surface_picture(), picture({
                                   ".........",
                                   ".#######.",
                                   ".#+++##..",
                                   ".#++#....",
                                   ".###.....",
                                   ".#.......",
                                   ".........",
                               }));
}

TEST(Fillpoly, PointRecordsDrawAsTheirCoordinatePairs) {
  const int16_t pairs[] = {1, 1, 7, 1, 1, 5};
  const pointtype points[] = {{1, 1}, {7, 1}, {1, 5}};
  start_surface(9, 7);
  fillpoly(3, pairs);
  drawpoly(3, pairs);
  const auto from_pairs = surface_picture();
  start_surface(9, 7);
  fillpoly(3, points);
  drawpoly(3, points);
  EXPECT_EQ(surface_picture(), from_pairs);
}

TEST(Fillpoly, SelfIntersectingStarLeavesItsCentreEmpty) {
  start_surface(21, 21);
  setcolor(3);
  // A pentagram: even-odd leaves the central pentagon unfilled.
  const int star[] = {10, 0, 16, 20, 0, 7, 20, 7, 4, 20};
  fillpoly(5, star);
  const Surface& s = state().surface;
  // On row 11 the edges cross at about x = 4.9 and 6.7 left of column 10, an even count, so the
  // centre is outside. On row 3 only the crossing at 9.1 lies to the left, so that pixel is
  // filled.
  EXPECT_EQ(s.row(11)[10], 0) << "centre";
  EXPECT_EQ(s.row(3)[10], 2) << "top point";
  EXPECT_EQ(s.row(8)[2], 2) << "left point";
  EXPECT_EQ(s.row(16)[7], 2) << "lower left point";
  EXPECT_EQ(s.row(0)[10], 3) << "outline";
}

// Under XOR a pixel drawn twice vanishes, so joints must be drawn once, including (1,1), which is
// both first and last point of the square.
TEST(Polyline, XorDrawsEverySharedCornerOnce) {
  const int16_t closed_square[] = {1, 1, 5, 1, 5, 4, 1, 4, 1, 1};
  const int16_t stairs[] = {0, 0, 3, 0, 3, 3, 6, 3};
  struct Case {
    const char* name;
    int n;
    const int16_t* pts;
    std::string expected;
  };
  const Case cases[] = {
      {"closed square", 5, closed_square,
       picture({".......", ".#####.", ".#...#.", ".#...#.", ".#####."})},
      {"open stairs", 4, stairs, picture({"####...", "...#...", "...#...", "...####", "......."})},
  };
  for (const Case& c : cases) {
    start_surface(7, 5);
    setwritemode(XOR_PUT);
    drawpoly(c.n, c.pts);
    EXPECT_EQ(surface_picture(), c.expected) << c.name;
    // Repeating the same polyline must cancel every pixel of the first.
    drawpoly(c.n, c.pts);
    EXPECT_EQ(surface_picture(), picture({".......", ".......", ".......", ".......", "......."}))
        << c.name;
  }
}

TEST(Polygon, TooFewPointsRecordAnErrorAndDrawNothing) {
  const int16_t one[] = {2, 2};
  for (int n : {-3, 0, 1}) {
    start_surface(4, 4);
    fillpoly(n, one);
    EXPECT_EQ(state().error, grError) << n;
    // Cleared so that the next check sees an error recorded by drawpoly, not the one left by
    // fillpoly.
    state().error = grOk;
    drawpoly(n, one);
    EXPECT_EQ(state().error, grError) << n;
    EXPECT_EQ(surface_picture(), picture({"....", "....", "....", "...."}));
  }
  start_surface(4, 4);
  // Three points is a valid count, so here the null pointer is what must be refused.
  fillpoly(3, static_cast<const int*>(nullptr));
  drawpoly(3, static_cast<const int16_t*>(nullptr));
  EXPECT_EQ(state().error, grError);
}

TEST(Polygon, TwoPointsAreALine) {
  start_surface(5, 2);
  const int16_t pts[] = {0, 0, 4, 0};
  // Two is the smallest accepted count; the shape encloses no area, so only outline pixels appear.
  fillpoly(2, pts);
  EXPECT_EQ(surface_picture(), picture({"#####", "....."}));
}

}  // namespace
}  // namespace brix::gfx::test
