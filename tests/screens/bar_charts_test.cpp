// The two charts' axes, ticks and labels, and random bars with corners in either order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "demo/shell/demo.h"
#include "platform/runtime/dosrt.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

struct ChartCase {
  const char* name;
  void (*screen)();
  int top;  // screen y of the chart area: the working window's top + its inset
  int height;
  int xstep, ystep;
  int ticks;  // under the horizontal axis, numbered 0 .. ticks - 1
  int tallest_bar;
};

// 640 x 480: the working window is (1, 21, 638, 455); the chart area is inset 50 left and
// right, 10 at the bottom, and 40 (three-dimensional) or 30 (flat) at the top. With
// textheight("H") = 8 the margin h is 24.
const ChartCase kCharts[] = {
    {"Bar3DDemo", Bar3DDemo, 61, 384, 48, 67, 11, 2},
    {"BarDemo", BarDemo, 51, 394, 97, 69, 6, 2},
};

constexpr int kLeft = 51;
constexpr int kWidth = 537;
constexpr int kMargin = 24;

using ChartTest = ScreenTest;

TEST_F(ChartTest, TicksAndNumbersSitWhereTheMarginPutsThem) {
  for (const ChartCase& c : kCharts) {
    SCOPED_TRACE(c.name);
    ResetScript();
    EnterScreen(640, 480);
    Script().keys = {' '};
    c.screen();
    const Frame& f = LastPrompt();
    const int axis = c.top + c.height - kMargin;

    for (int x = kLeft + kMargin; x <= kLeft + kWidth - kMargin; ++x)
      ASSERT_EQ(f.at(x, axis), 255) << "horizontal axis at x " << x;
    for (int y = c.top + kMargin; y <= axis; ++y)
      ASSERT_EQ(f.at(kLeft + kMargin, y), 255) << "vertical axis at y " << y;

    for (int i = 0; i <= 5; ++i) {
      SCOPED_TRACE(::testing::Message() << "vertical tick " << i);
      const int y = axis - i * c.ystep;
      for (int x = kLeft + 12; x <= kLeft + 24; ++x) ASSERT_EQ(f.at(x, y), 255);
      EXPECT_EQ(f.at(kLeft + 11, y), 0);
      // The number is centred on the chart area's left edge: its left half lies outside the
      // clipping viewport, so at most its right half shows (font 0 drops such a glyph whole).
      const Rect number = ColouredArea(f, {kLeft - 10, y - 8, kLeft + 10, y + 8}, 255);
      if (number.left <= number.right) {
        EXPECT_GE(number.left, kLeft);
        EXPECT_LE(number.right, kLeft + 3);
        EXPECT_GE(number.top, y - 4);
        EXPECT_LE(number.bottom, y + 3);
      }
    }

    for (int i = 0; i < c.ticks; ++i) {
      SCOPED_TRACE(::testing::Message() << "horizontal tick " << i);
      const int x = kLeft + kMargin + i * c.xstep;
      for (int y = axis; y <= axis + 9; ++y) ASSERT_EQ(f.at(x, y), 255) << "y " << y;
      EXPECT_EQ(f.at(x, axis + 10), 0);
      const int half = i < 10 ? 4 : 8;
      const Rect number = ColouredArea(f, {x - 12, axis + 10, x + 12, c.top + c.height}, 255);
      ASSERT_LE(number.left, number.right);
      EXPECT_GE(number.top, axis + 12) << "tops at H - 12";
      EXPECT_LE(number.bottom, axis + 19);
      EXPECT_GE(number.left, x - half);
      EXPECT_LE(number.right, x + half - 1);
    }
    const int last_tick = kLeft + kMargin + (c.ticks - 1) * c.xstep;
    const int last_half = c.ticks - 1 < 10 ? 4 : 8;
    EXPECT_EQ(CountColour(
                  f, {last_tick + last_half + 1, axis + 1, kLeft + kWidth, c.top + c.height}, 255),
              0)
        << "no tick or number after the last";

    // The tallest bar's outline reaches the top tick, 5 * ystep above the axis.
    const int bar_middle = kLeft + kMargin + c.tallest_bar * c.xstep + c.xstep / 2;
    EXPECT_EQ(f.at(bar_middle, axis - 5 * c.ystep), 255);
  }
}

using RandomBarsTest = ScreenTest;

struct Corners {
  int colour, style, left, top, right, bottom;
};

Corners DrawCorners(unsigned seed) {
  dosrt::srand(seed);
  Corners c{};
  c.colour = dosrt::random(255) + 1;
  c.style = dosrt::random(11) + 1;
  c.left = dosrt::random(639);
  c.top = dosrt::random(479);
  c.right = dosrt::random(639);
  c.bottom = dosrt::random(479);
  return c;
}

// The first seed whose bar comes with the corners reversed as asked, well inside the window.
unsigned SeedFor(bool x_reversed, bool y_reversed) {
  for (unsigned seed = 1;; ++seed) {
    const Corners c = DrawCorners(seed);
    if ((c.left > c.right) != x_reversed || (c.top > c.bottom) != y_reversed) continue;
    if (std::abs(c.left - c.right) < 20 || std::abs(c.top - c.bottom) < 20) continue;
    if (std::max(c.left, c.right) > 600 || std::max(c.top, c.bottom) > 400) continue;
    return seed;
  }
}

TEST_F(RandomBarsTest, ReversedCornersDrawTheSameBarAsSortedOnes) {
  const char* const header = "随机条形图 ";
  const char* const prompt = "按ＥＳＣ退出或按任意键...";
  const bool orders[][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& order : orders) {
    SCOPED_TRACE(::testing::Message() << "x reversed " << order[0] << ", y " << order[1]);
    const unsigned seed = SeedFor(order[0], order[1]);
    ResetScript();
    EnterScreen(640, 480);
    dosrt::srand(seed);
    Script().polls_per_wait = 1;  // one bar, then the key
    Script().keys = {' '};
    RandomBars();
    const Frame actual = LastPrompt();

    const Corners c = DrawCorners(seed);
    EnterScreen(640, 480);
    MainWindow(header);
    StatusLine(prompt);
    setcolor(c.colour);
    setfillstyle(c.style, c.colour);
    bar3d(std::min(c.left, c.right), std::min(c.top, c.bottom), std::max(c.left, c.right),
          std::max(c.top, c.bottom), 0, 0);
    StatusLine(prompt);
    ExpectSamePixels(actual, CurrentFrame(), {0, 0, 639, 479});
    EXPECT_GT(CountColour(actual, {1, 21, 638, 458}, c.colour), 0);
  }
}

}  // namespace
}  // namespace brix::demo_test
