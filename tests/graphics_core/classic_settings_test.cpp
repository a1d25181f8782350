// setaspectratio and setgraphbufsize.
#include <gtest/gtest.h>

#include <graphics.h>
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

// Rows of the circle's outline in column x.
int rows_in_column(int x) {
  // The result is the distance between the outermost rows, not their count: radius 40 around row
  // 100 reaches from 60 to 140 and gives 80. An empty column gives -1 - -1 = 0.
  int lowest = -1, highest = -1;
  for (int y = 0; y <= getmaxy(); ++y) {
    if (getpixel(x, y) == 0) continue;
    if (lowest < 0) lowest = y;
    highest = y;
  }
  return highest - lowest;
}

TEST(ClassicSettings, SetaspectratioShapesCirclesUntilAModeIsEntered) {
  brix::test::reset_graphics();
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  circle(100, 100, 40);
  EXPECT_EQ(rows_in_column(100), 80) << "square pixels: as tall as wide";

  setaspectratio(1, 2);  // pixels half as wide as tall: a round circle is half as many rows
  int x = 0, y = 0;
  getaspectratio(&x, &y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  // Without this the first circle's rows 60 and 140 would still be found, and the result would
  // stay 80.
  cleardevice();
  circle(100, 100, 40);
  EXPECT_EQ(rows_in_column(100), 40);

  for (const auto& bad : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-3, 4}}) {
    setaspectratio(bad.first, bad.second);
    EXPECT_EQ(graphresult(), grError);
  }
  getaspectratio(&x, &y);
  EXPECT_EQ(x, 1) << "refused ratios change nothing";

  // Entering a mode, even the one already running, drops the ratio the program set.
  setgraphmode(VGAHI);
  getaspectratio(&x, &y);
  EXPECT_EQ(x, y) << "the mode's own again";
}

TEST(ClassicSettings, SetgraphbufsizeReturnsThePreviousSize) {
  brix::test::reset_graphics();
  // 4096 is the size after a reset. The second call shows that 8192 was kept.
  EXPECT_EQ(setgraphbufsize(8192), 4096u);
  EXPECT_EQ(setgraphbufsize(100), 8192u);
  EXPECT_EQ(graphresult(), grOk);
}

}  // namespace
}  // namespace brix::gfx
