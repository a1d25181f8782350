// The example programs, run inside the test with scripted keys (and mouse), their frames
// checked against what each draws.
#include <gtest/gtest.h>

#include <graphics.h>
#include "tests/examples/scripted_display.h"

// Runs four example programs through their main functions against a scripted display, then checks
// pixels, palette entries and printed text. Each test installs its display before calling the
// program, because keys and polls are answered by whichever display is active. A frame is stored
// when the program reads a key, so the checks see the screen as it stood at a getch, not after
// main returned.
extern "C" int catch_game_main(void);
extern "C" int palette_cycle_main(void);
int sales_chart_main();
int mouse_paint_main();

namespace {

using brix::console::ascii_key;
using brix::console::extended_key;
using brix::test::ShownFrame;

constexpr int kRight = 77;

// How many pixels of the rectangle show the colour.
int count(const ShownFrame& f, int left, int top, int right, int bottom, int colour) {
  // Both edges count, so columns 349-409 and rows 467-479 give 61 * 13 = 793 pixels. The rectangle
  // must lie inside the frame, since at() indexes the row directly.
  int n = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) n += f.at(x, y) == colour;
  return n;
}

TEST(CatchGame, TheBasketFollowsTheArrowKeysAndTheGameEndsOnEsc) {
  // Three polls answer "no key" before each arrow; once the script is used up, the next poll
  // reports a key and the read returns ESC.
  auto& d = brix::test::use_scripted_display(
      {extended_key(kRight), extended_key(kRight), extended_key(kRight)}, 3);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(catch_game_main(), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Caught 0 of 0\n")
      << "the script ends before the first ball lands: ESC ends the game";
  ASSERT_FALSE(d.frames.empty());
  const ShownFrame& over = d.frames.back();  // at the last getch: "Game over"
  ASSERT_EQ(over.surface.width, 640);
  // Three steps of 20 to the right of the centred basket: columns 349-409, rows 467-479.
  EXPECT_EQ(count(over, 349, 467, 409, 479, YELLOW), 61 * 13);
  // The same total over the full width of the bottom rows proves that the basket's earlier
  // positions were erased.
  EXPECT_EQ(count(over, 0, 440, 639, 479, YELLOW), 61 * 13) << "no basket left behind";
  EXPECT_GT(count(over, 200, 200, 440, 280, LIGHTGREEN), 200) << "Game over, in the middle";
  EXPECT_GT(count(over, 0, 0, 200, 19, WHITE), 50) << "the score line";
  EXPECT_GT(d.waited_ms, 0u);
}

TEST(SalesChart, BarsHaveTheirHeightsPatternsAndLegend) {
  auto& d = brix::test::use_scripted_display({ascii_key('x')}, 0);
  EXPECT_EQ(sales_chart_main(), 0);
  ASSERT_EQ(d.frames.size(), 1u);
  const ShownFrame& f = d.frames[0];
  const int sales[4] = {120, 200, 160, 240};
  const int colours[4] = {LIGHTBLUE, LIGHTRED, LIGHTGREEN, YELLOW};
  for (int q = 0; q < 4; ++q) {
    // Bars are 80 wide and start 120 apart: for q = 3, left is 440, right 520 and top 400 - 240 =
    // 160.
    const int left = 80 + q * 120, right = left + 80, top = 400 - sales[q];
    SCOPED_TRACE(q);
    EXPECT_EQ(f.at(left + 40, top), WHITE) << "the bar's top edge";
    EXPECT_NE(f.at(left + 40, top - 2), colours[q]) << "nothing of the bar above it";
    const int inside = count(f, left + 1, top + 1, right - 1, 399, colours[q]);
    // The border is left out: 79 columns by 399 - top rows, so the first bar (top 280) has 79 *
    // 119 = 9401 pixels inside.
    const int area = 79 * (399 - top);
    if (q == 0) {
      EXPECT_EQ(inside, area) << "solid";
    } else {
      EXPECT_GT(inside, area / 8) << "a pattern: some of the face";
      EXPECT_LT(inside, area * 7 / 8) << "a pattern: not all of it";
    }
  }
  EXPECT_GT(count(f, 521, 421, 629, 469, DARKGRAY), 109 * 49 * 3 / 4) << "the filled legend";
  EXPECT_GT(count(f, 200, 10, 440, 50, WHITE), 100) << "the title";
}

TEST(PaletteCycle, TheRingsKeepTheirPixelsWhileThePaletteTurns) {
  // Six polls find no key and the seventh finds the space, which fixes the number of turns at 6.
  auto& d = brix::test::use_scripted_display({ascii_key(' ')}, 6);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(palette_cycle_main(), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "6 turns\n") << "a turn per poll";
  ASSERT_EQ(d.frames.size(), 1u);
  const ShownFrame& f = d.frames[0];
  const int cx = 319, cy = 239;
  for (int ring = 1; ring <= 15; ++ring) {
    // Rings are 16 pixels wide and numbered from the outside in: ring 1 is sampled 232 pixels
    // right of the centre, ring 15 only 8.
    const int inside_edge = 16 * (16 - ring) - 8;  // half way into the ring
    EXPECT_EQ(f.at(cx + inside_edge, cy), ring) << ring;
  }
  // After six turns colour i shows the wheel's colour i - 1 + 6.
  const int wheel[15][3] = {{63, 0, 0}, {63, 25, 0}, {63, 50, 0}, {50, 63, 0}, {25, 63, 0},
                            {0, 63, 0}, {0, 63, 25}, {0, 63, 50}, {0, 50, 63}, {0, 25, 63},
                            {0, 0, 63}, {25, 0, 63}, {50, 0, 63}, {63, 0, 50}, {63, 0, 25}};
  for (int i = 1; i <= 15; ++i) {
    // Colour 1 takes wheel[6], and colour 10 wraps round to wheel[0].
    const int* w = wheel[(i - 1 + 6) % 15];
    // The wheel holds 6-bit levels, so the two low bits of the 8-bit palette value are dropped
    // before comparing.
    EXPECT_EQ(f.palette[static_cast<size_t>(i)].r >> 2, w[0]) << i;
    EXPECT_EQ(f.palette[static_cast<size_t>(i)].g >> 2, w[1]) << i;
    EXPECT_EQ(f.palette[static_cast<size_t>(i)].b >> 2, w[2]) << i;
  }
}

TEST(MousePaint, TheLeftButtonPaintsWhereTheMouseIs) {
  auto& d = brix::test::use_scripted_display({ascii_key(27)}, 40);
  d.with_mouse = true;
  d.mouse.frame_width = 640;
  d.mouse.frame_height = 480;
  // Polls count from 0 and this runs before each is answered. All four steps fall within the 40
  // polls before ESC, so the last frame includes their effects.
  d.on_poll = [&](int poll) {
    if (poll == 4) {
      d.mouse.moved_to(100, 200);
      d.mouse.pressed(0);
    }
    if (poll == 10) d.mouse.moved_to(150, 250);
    if (poll == 16) d.mouse.released(0);
    if (poll == 20) d.mouse.moved_to(300, 300);  // moved without a button: no paint
  };
  EXPECT_EQ(mouse_paint_main(), 0);
  ASSERT_FALSE(d.frames.empty());
  const ShownFrame& f = d.frames.back();
  EXPECT_EQ(f.at(100, 200), WHITE);
  EXPECT_EQ(f.at(150, 250), WHITE);
  EXPECT_EQ(count(f, 290, 290, 310, 310, WHITE), 0);
  EXPECT_GT(count(f, 240, 0, 639, 30, LIGHTGRAY), 50) << "the mouse's help line";
}

TEST(MousePaint, WithoutAMouseTheArrowsMoveTheBrushAndSpacePaints) {
  // with_mouse stays false, so pointer() returns null and the program has to work from the keys.
  auto& d = brix::test::use_scripted_display(
      {ascii_key('2'), extended_key(kRight), extended_key(kRight), ascii_key(' ')}, 2);
  EXPECT_EQ(mouse_paint_main(), 0);
  const ShownFrame& f = d.frames.back();
  EXPECT_EQ(f.at(319 + 16, 239), LIGHTRED) << "two steps of 8 right of the centre, colour 2";
  // The brush started here but moved away before the space, so moving alone must leave no paint.
  EXPECT_EQ(f.at(319, 239), BLACK);
  EXPECT_EQ(f.at(45, 15), LIGHTRED) << "the chosen colour's box";
}

}  // namespace
