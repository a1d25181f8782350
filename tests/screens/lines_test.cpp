// The line screens: shapes, positions and bit patterns that the demo fixes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "demo/shell/demo.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

class LineScreens : public ScreenTest {};

struct ViewportPoint {
  int16_t x, y;
  uint8_t color;
};

// 640 x 480: the prompt bar leaves the viewport (1, 21, 638, 458), 637 by 437.
TEST_F(LineScreens, LineRelDemoDrawsTheShapeOfAViewportOf637By437) {
  EnterMode(2);
  ScheduleKeys({' '});
  LineRelDemo();
  ASSERT_EQ(Script().prompts.size(), 1u);
  const Frame& frame = Script().prompts[0];
  ASSERT_EQ(frame.viewport.right - frame.viewport.left, 637);
  ASSERT_EQ(frame.viewport.bottom - frame.viewport.top, 437);

  const ViewportPoint points[] = {
      // Corners of the outer shape, in the outline colour.
      {178, 110, 0},
      {248, 56, 0},
      {458, 56, 0},
      {458, 326, 0},
      {388, 380, 0},
      {178, 380, 0},
      // Just inside the corners: the shape's white.
      {181, 112, 15},
      {250, 58, 15},
      {456, 58, 15},
      {456, 324, 15},
      {386, 378, 15},
      {180, 378, 15},
      // Just outside them: the viewport's blue.
      {176, 110, 1},
      {248, 53, 1},
      {460, 56, 1},
      {460, 326, 1},
      {392, 382, 1},
      {176, 382, 1},
      // The inner window: corners outlined, inside blue, w/2 = 35 either side of cx.
      {283, 164, 0},
      {353, 164, 0},
      {353, 272, 0},
      {283, 272, 0},
      {318, 218, 1},
      {284, 165, 1},
      {352, 271, 1},
      {282, 200, 15},
      {354, 200, 15},
      // Inner edges drawn only by the relative moves, with white on both sides.
      {248, 200, 0},
      {247, 200, 15},
      {249, 200, 15},
      {388, 200, 0},
      {300, 326, 0},
      {283, 140, 0},
      {300, 110, 0},
      // The rest of the viewport.
      {2, 2, 1},
      {630, 430, 1},
  };
  for (const ViewportPoint& p : points) {
    EXPECT_EQ(frame.at(1 + p.x, 21 + p.y), p.color) << "at (" << p.x << ", " << p.y << ")";
  }
}

struct StarCase {
  int16_t mode;
  int16_t xcenter, ycenter;  // viewport-relative
  int16_t radius;
};

void PrintTo(const StarCase& c, std::ostream* os) {
  *os << "mode " << c.mode << ", centre (" << c.xcenter << ", " << c.ycenter << "), radius "
      << c.radius;
}

class LineToStar : public LineScreens, public ::testing::WithParamInterface<StarCase> {};

TEST_P(LineToStar, RadiusAndFirstPoint) {
  const StarCase c = GetParam();
  EnterMode(c.mode);
  ScheduleKeys({' '});
  LineToDemo();
  ASSERT_EQ(Script().prompts.size(), 1u);
  const Frame& frame = Script().prompts[0];
  const int color = MaxColors - 1;
  // Viewport of the frame: (1, 21, ...), so screen = relative + (1, 21).
  const int cx = 1 + c.xcenter;
  const int cy = 21 + c.ycenter;

  // The first point lies on the circle at three o'clock; nothing lies right of it.
  EXPECT_EQ(frame.at(cx + c.radius, cy), color);
  EXPECT_EQ(LitPixels(frame, cx + c.radius + 1, cy - 2, cx + c.radius + 10, cy + 2), 0);
  // Lines from the first point run left along the centre row towards the point opposite.
  EXPECT_EQ(frame.at(cx + c.radius - 1, cy), color);
  // Left edge of the circle at the same radius.
  EXPECT_EQ(frame.at(cx - c.radius, cy), color);
  EXPECT_EQ(LitPixels(frame, cx - c.radius - 10, cy - 2, cx - c.radius - 1, cy + 2), 0);
}

// Square pixels: (434 - 30) / 2 = 202. Mode 0 reports 5:6: 124 / (2 * 5 / 6) = 74.4.
INSTANTIATE_TEST_SUITE_P(Modes, LineToStar,
                         ::testing::Values(StarCase{2, 318, 217, 202}, StarCase{0, 158, 77, 74},
                                           StarCase{4, 510, 361, 346}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

struct StyleLinesCase {
  int16_t mode;
  int16_t step;  // (right - left) / 11
};

void PrintTo(const StyleLinesCase& c, std::ostream* os) {
  *os << "mode " << c.mode << ", step " << c.step;
}

class LineStyleColumns : public LineScreens,
                         public ::testing::WithParamInterface<StyleLinesCase> {};

TEST_P(LineStyleColumns, LinesStandAtTheirStepsWithCentredLabels) {
  const StyleLinesCase c = GetParam();
  EnterMode(c.mode);
  ScheduleKeys({' '});
  LineStyleDemo();
  ASSERT_EQ(Script().prompts.size(), 1u);
  const Frame& frame = Script().prompts[0];
  const int color = MaxColors - 1;
  const viewporttype vp{1, 21, static_cast<int16_t>(MaxX - 1), static_cast<int16_t>(MaxY - 24), 1};
  ASSERT_EQ((vp.right - vp.left) / 11, c.step);

  // The line's rows in screen coordinates: y + 20 to bottom - 40, both relative.
  const int top = vp.top + 30;
  const int bottom = vp.top + vp.bottom - 40;
  for (int group = 0; group < 2; ++group) {
    const int half_width = group == 0 ? 0 : 1;
    for (int style = 0; style < 4; ++style) {
      const int x = 35 + (style + 6 * group) * c.step;
      const int sx = vp.left + x;
      SCOPED_TRACE(testing::Message() << "style " << style << " width " << 1 + 2 * half_width);
      // Every column of the line carries the same pattern; solid lines are unbroken.
      const int lit = LitPixels(frame, sx, top, sx, bottom);
      EXPECT_GT(lit, 0);
      if (style == 0) {
        EXPECT_EQ(lit, bottom - top + 1);
      } else {
        EXPECT_LT(lit, bottom - top + 1);
      }
      for (int dx = -half_width; dx <= half_width; ++dx) {
        EXPECT_EQ(LitPixels(frame, sx + dx, top, sx + dx, bottom), lit) << "column " << dx;
      }
      EXPECT_EQ(LitPixels(frame, sx - half_width - 1, top, sx - half_width - 1, bottom), 0);
      EXPECT_EQ(LitPixels(frame, sx + half_width + 1, top, sx + half_width + 1, bottom), 0);
      EXPECT_EQ(LitPixels(frame, sx - half_width, top - 4, sx + half_width, top - 1), 0);
      EXPECT_EQ(LitPixels(frame, sx - half_width, bottom + 1, sx + half_width, bottom + 4), 0);

      const char label[2] = {static_cast<char>('0' + style), 0};
      const Frame alone = DrawnAlone([&] {
        settextjustify(CENTER_TEXT, TOP_TEXT);
        outtextxy(sx, vp.top + vp.bottom - 30, label);
      });
      EXPECT_TRUE(Shows(frame, alone, static_cast<uint8_t>(color))) << "label";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, LineStyleColumns,
                         ::testing::Values(StyleLinesCase{2, 57}, StyleLinesCase{0, 28},
                                           StyleLinesCase{4, 92}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// Pixel n of a line from its first point shows bit 15 - n % 16 of the pattern.
void ExpectPattern(const Frame& frame, int sx, int top, int bottom, uint16_t pattern) {
  for (int y = top; y <= bottom; ++y) {
    const int n = y - top;
    const bool set = (pattern >> (15 - n % 16)) & 1;
    ASSERT_EQ(frame.at(sx, y) != 0, set) << "pixel " << n << " of pattern " << std::hex << pattern;
  }
}

TEST_F(LineScreens, UserLineStyleDemoSweepsThePatternUpAndDown) {
  EnterMode(2);
  ScheduleKeys({' '});
  UserLineStyleDemo();
  ASSERT_EQ(Script().prompts.size(), 1u);
  const Frame& frame = Script().prompts[0];
  // Viewport (1, 21, 638, 455): h = 434, lines from y = 10 to 424.
  const int top = 21 + 10;
  const int bottom = 21 + 424;

  const struct {
    int line;  // counted from 1 at the left
    uint16_t pattern;
  } lines[] = {
      {1, 0x0001},  {2, 0x0003},  {15, 0x7FFF}, {16, 0xFFFF}, {17, 0x7FFF}, {18, 0x3FFF},
      {31, 0x0001}, {32, 0x0000}, {33, 0x0001}, {48, 0xFFFF}, {49, 0x7FFF}, {127, 0x0001},
  };
  for (const auto& l : lines) {
    const int sx = 1 + 4 + 5 * (l.line - 1);
    SCOPED_TRACE(testing::Message() << "line " << l.line);
    ExpectPattern(frame, sx, top, bottom, l.pattern);
    // Up to the next line, or to the frame's right edge at x = 639.
    EXPECT_EQ(LitPixels(frame, sx + 1, top - 2, std::min(sx + 4, 638), bottom + 2), 0);
    EXPECT_EQ(LitPixels(frame, sx, top - 3, sx, top - 1), 0);
    EXPECT_EQ(LitPixels(frame, sx, bottom + 1, sx, bottom + 3), 0);
  }
  // Line 127 at x = 634 is the last one left of right - 2.
  EXPECT_EQ(LitPixels(frame, 1 + 635, top, 1 + 636, bottom), 0);
}

}  // namespace
}  // namespace brix::demo_test
