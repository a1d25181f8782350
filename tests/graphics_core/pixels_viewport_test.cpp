// putpixel and getpixel against every edge, the viewport, and clearing.
#include <gtest/gtest.h>

#include <climits>

#include <graphics.h>
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

using test::picture;

// Puts colour 1 at every viewport-relative point from (-3, -3) to a few pixels past the screen.
void put_everywhere() {
  // With the viewport's origin at (2, 1) these loops reach screen columns -1 to 12 and rows -2 to
  // 9, so an 8 by 6 screen is overshot on all four sides.
  for (int y = -3; y < 9; ++y)
    for (int x = -3; x < 11; ++x) putpixel(x, y, 1);
}

TEST(Pixels, ClipOnKeepsToTheViewport) {
  brix::test::fresh_screen(8, 6);
  setviewport(2, 1, 5, 3, 1);
  put_everywhere();
  EXPECT_EQ(picture(),
            "........\n"
            "..1111..\n"
            "..1111..\n"
            "..1111..\n"
            "........\n"
            "........\n");
}

// Without clipping the viewport still moves the origin, but the limit becomes the surface itself:
// relative (-2, -1) is screen (0, 0), so the whole picture fills.
TEST(Pixels, ClipOffReachesTheScreenEdgesOnly) {
  brix::test::fresh_screen(8, 6);
  setviewport(2, 1, 5, 3, 0);
  put_everywhere();
  EXPECT_EQ(picture(),
            "11111111\n"
            "11111111\n"
            "11111111\n"
            "11111111\n"
            "11111111\n"
            "11111111\n");
}

TEST(Pixels, ExtremeCoordinatesNeverWrite) {
  brix::test::fresh_screen(8, 6);
  for (int clip : {0, 1}) {
    setviewport(0, 0, 7, 5, clip);
    for (int x : {INT_MIN, -32768, -1, 8, 32767, INT_MAX})
      for (int y : {INT_MIN, -32768, -1, 6, 32767, INT_MAX}) putpixel(x, y, 1);
    // With the origin in the last corner, INT_MAX plus 7 or 5 no longer fits an int, so the edge
    // check has to hold without relying on a wrapped sum. Relative (1, 0) is column 8, one past
    // the right edge, and must be dropped even with clipping off.
    setviewport(7, 5, 7, 5, clip);
    putpixel(INT_MAX, INT_MAX, 1);
    putpixel(1, 0, 1);
  }
  EXPECT_EQ(picture().find('1'), std::string::npos);
}

TEST(Pixels, ColourUsesItsLowEightBits) {
  brix::test::fresh_screen(4, 1);
  putpixel(0, 0, 0x1FF);
  putpixel(1, 0, -1);
  EXPECT_EQ(getpixel(0, 0), 255u);
  EXPECT_EQ(getpixel(1, 0), 255u);
}

TEST(Pixels, GetpixelIsViewportRelativeAndZeroOffScreen) {
  brix::test::fresh_screen(8, 6);
  // The surface is written directly so that getpixel is checked without putpixel. Screen (2, 1) is
  // relative (0, 0) and screen (7, 5) is relative (5, 4).
  state().surface.row(1)[2] = 9;
  state().surface.row(5)[7] = 4;
  setviewport(2, 1, 5, 3, 1);
  EXPECT_EQ(getpixel(0, 0), 9u);
  EXPECT_EQ(getpixel(5, 4), 4u) << "reading is not limited to the viewport";
  // Relative -3 and 6 become columns -1 and 8, the first ones off the screen on either side.
  EXPECT_EQ(getpixel(-3, 0), 0u);
  EXPECT_EQ(getpixel(6, 0), 0u);
  EXPECT_EQ(getpixel(INT_MIN, INT_MAX), 0u);
}

TEST(Pixels, WritesBumpTheContentSerial) {
  brix::test::fresh_screen(4, 4);
  const uint32_t before = state().content_serial;
  putpixel(10, 10, 1);
  EXPECT_EQ(state().content_serial, before) << "a clipped pixel changes nothing";
  putpixel(1, 1, 1);
  EXPECT_NE(state().content_serial, before);
}

TEST(Viewport, SetviewportChecksAndResetsThePosition) {
  brix::test::fresh_screen(8, 6);
  // A nonzero position is planted first, otherwise the reset to 0 by a valid call would not show.
  state().cp_x = 3;
  setviewport(1, 1, 6, 4, 0);
  EXPECT_EQ(getx(), 0);
  viewporttype vp{};
  // In order: left and top below zero, right and bottom equal to the width and height (one too
  // far), then left past right and top past bottom.
  const struct {
    int l, t, r, b;
  } bad[] = {{-1, 0, 3, 3}, {0, -1, 3, 3}, {0, 0, 8, 3}, {0, 0, 3, 6}, {4, 0, 3, 3}, {0, 4, 3, 3}};
  for (const auto& c : bad) {
    setviewport(c.l, c.t, c.r, c.b, 1);
    EXPECT_EQ(graphresult(), grError);
    getviewsettings(&vp);
    // These are the values of the earlier valid call. The refused calls pass clip 1, so a call
    // applied in part would show up in the clip check as well.
    EXPECT_EQ(vp.left, 1);
    EXPECT_EQ(vp.bottom, 4);
    EXPECT_EQ(vp.clip, 0);
  }
}

TEST(Viewport, CleardeviceClearsAllAndClearviewportItsPart) {
  brix::test::fresh_screen(8, 6);
  std::fill(state().surface.pixels.begin(), state().surface.pixels.end(), uint8_t{3});
  setviewport(1, 1, 3, 2, 0);
  state().cp_x = 2;
  clearviewport();
  EXPECT_EQ(getx(), 0);
  EXPECT_EQ(picture(),
            "33333333\n"
            "3...3333\n"
            "3...3333\n"
            "33333333\n"
            "33333333\n"
            "33333333\n");
  state().cp_y = 2;
  cleardevice();
  EXPECT_EQ(picture().find('3'), std::string::npos);
  EXPECT_EQ(gety(), 0);
  viewporttype vp{};
  getviewsettings(&vp);
  EXPECT_EQ(vp.right, 3) << "cleardevice keeps the viewport";
}

}  // namespace
}  // namespace brix::gfx
