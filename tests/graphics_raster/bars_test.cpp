// Bars, three-dimensional bars and the fill settings they use.
#include <gtest/gtest.h>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/graphics_raster/surface_picture.h"

namespace brix::gfx::test {
namespace {

TEST(Bar, AnyCornerOrderFillsTheSameBoxWithoutOutline) {
  // The four ways to name two opposite corners of the box with columns 1 to 4 and rows 1 to 2.
  const int corners[][4] = {{1, 1, 4, 2}, {4, 2, 1, 1}, {1, 2, 4, 1}, {4, 1, 1, 2}};
  for (const auto& c : corners) {
    start_surface(6, 4);
    bar(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(surface_picture(), picture({"......", ".++++.", ".++++.", "......"}));
  }
}

TEST(Bar, EmptyFillPaintsBackgroundAndPatternsAreOpaque) {
  start_surface(16, 2);
  setfillstyle(SOLID_FILL, 1);
  bar(0, 0, 15, 1);
  // Row 0x01 sets column 7 and row 0x02 column 6. The unset bits must write background over the
  // solid fill beneath, otherwise '#' would remain around the dots.
  setfillstyle(LTSLASH_FILL, 2);  // rows 0x01, 0x02
  bar(0, 0, 7, 1);
  setfillstyle(EMPTY_FILL, 2);
  bar(8, 0, 15, 1);
  EXPECT_EQ(surface_picture(), picture({".......+........", "......+........."}));
}

TEST(FillSettings, UserPatternIsMostSignificantBitLeftmost) {
  start_surface(16, 2);
  // The pattern repeats every eight columns: 0x80 lands on columns 0 and 8, 0x01 on columns 7 and
  // 15.
  const char rows[8] = {'\x80', '\x01', 0, 0, 0, 0, 0, 0};
  setfillpattern(rows, 3);
  EXPECT_EQ(state().fill_style, USER_FILL);
  bar(0, 0, 15, 1);
  EXPECT_EQ(surface_picture(), picture({"o.......o.......", ".......o.......o"}));
}

TEST(FillSettings, InvalidStylesRecordAnErrorAndChangeNothing) {
  // USER_FILL itself is refused here; setfillpattern selects it, since it brings the rows along.
  for (int bad : {-1, int{USER_FILL}, USER_FILL + 1}) {
    start_surface(4, 4);
    setfillstyle(HATCH_FILL, 5);
    setfillstyle(bad, 9);
    EXPECT_EQ(state().error, grError) << bad;
    EXPECT_EQ(state().fill_style, HATCH_FILL);
    EXPECT_EQ(state().fill_color, 5);
  }
  start_surface(4, 4);
  setfillpattern(nullptr, 3);
  EXPECT_EQ(state().error, grError);
  EXPECT_EQ(state().fill_style, SOLID_FILL);
}

// The front face spans (2, 5) to (8, 10). Depth 4 moves the back edges 4 right but only 3 up,
// three quarters of the depth.
const std::string kBar3d = picture({
    "................",
    "................",
    "......#######...",
    "....##....###...",
    "...#.....#..#...",
    "..#######...#...",
    "..#+++++#...#...",
    "..#+++++#...#...",
    "..#+++++#.##....",
    "..#+++++##......",
    "..#######.......",
    "................",
});

TEST(Bar3d, FrontSideAndTopFacesInAnyCornerOrder) {
  const int corners[][4] = {{2, 5, 8, 10}, {8, 10, 2, 5}, {8, 5, 2, 10}};
  for (const auto& c : corners) {
    start_surface(16, 12);
    bar3d(c[0], c[1], c[2], c[3], 4, 1);
    EXPECT_EQ(surface_picture(), kBar3d) << c[0] << "," << c[1];
  }
}

TEST(Bar3d, WithoutTopOrDepth) {
  start_surface(16, 12);
  bar3d(2, 5, 8, 10, 4, 0);
  // A picture row is 16 characters and a newline, hence 17. Column 12 of row 2 stays, because it
  // also belongs to the side face's back edge.
  std::string no_top = kBar3d;
  for (int x : {6, 7, 8, 9, 10, 11}) no_top[2 * 17 + x] = '.';
  for (int x : {4, 5}) no_top[3 * 17 + x] = '.';
  no_top[4 * 17 + 3] = '.';
  EXPECT_EQ(surface_picture(), no_top);

  start_surface(8, 5);
  // A pixel XORed twice returns to its old value, so a corner drawn by two edges would vanish. The
  // border must also lie on background: colour 1 over fill colour 2 would give 3, shown as 'o'.
  setwritemode(XOR_PUT);  // the flat bar's outline must not cover a corner twice
  bar3d(5, 3, 1, 0, 0, 0);
  EXPECT_EQ(surface_picture(),
            picture({".#####..", ".#+++#..", ".#+++#..", ".#####..", "........"}));
}

}  // namespace
}  // namespace brix::gfx::test
