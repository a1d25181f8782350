// The text screens: where TextDump breaks its lines and which sizes it picks, and the size
// captions of TextDemo.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "demo/shell/demo.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

class TextScreens : public ScreenTest {};

// The working viewport that MainWindow leaves, in screen coordinates.
viewporttype FrameViewport() {
  return {1, 21, static_cast<int16_t>(MaxX - 1), static_cast<int16_t>(MaxY - 24), 1};
}

// Draws a character page as TextDump lays it out: from (2, 3), breaking when the
// position plus the width of "H" in the frame's font passes the viewport's width.
void DrawExpectedPage(const viewporttype& vp, int font, int size) {
  const int wwidth = vp.right - vp.left;
  const int lwidth = 8;
  settextstyle(font, HORIZ_DIR, size);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  const int first = font == 0 ? 1 : 33;
  const int last = font == 0 ? 255 : 126;
  int x = 2;
  int y = 3;
  for (int ch = first; ch <= last; ++ch) {
    const char text[2] = {static_cast<char>(ch), 0};
    outtextxy(vp.left + x, vp.top + y, text);
    x += textwidth(text);
    if (x + lwidth > wwidth) {
      x = 2;
      y += textheight("H") + 3;
    }
  }
}

struct DumpCase {
  const char* name;
  int16_t width, height;  // of the screen; the modes of the driver, and one line more than
                          // 320 x 200 for the first MaxY that counts as a full screen
  int16_t sizes[5];       // of fonts 0 to 4
};

void PrintTo(const DumpCase& c, std::ostream* os) {
  *os << c.name << ": " << c.width << " x " << c.height << ", sizes";
  for (int16_t size : c.sizes) *os << " " << size;
}

class TextDumpPages : public TextScreens, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(TextDumpPages, EveryPageWrapsAtTheFrameFontsWidthAndUsesItsSize) {
  const DumpCase c = GetParam();
  EnterModeOrScreen(c.width, c.height);
  ScheduleKeys({' ', ' ', ' ', ' ', ' '});
  TextDump();
  ASSERT_EQ(Script().prompts.size(), 5u);

  const viewporttype vp = FrameViewport();
  for (int font = 0; font < 5; ++font) {
    SCOPED_TRACE(testing::Message() << "font " << font << " size " << c.sizes[font]);
    const Frame expected = DrawnAlone([&] { DrawExpectedPage(vp, font, c.sizes[font]); });
    ASSERT_GT(LitPixels(expected, vp.left, vp.top, vp.right, vp.bottom), 0);
    EXPECT_EQ(
        DifferingPixels(Script().prompts[font], expected, vp.left, vp.top, vp.right, vp.bottom), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextDumpPages,
                         ::testing::Values(DumpCase{"MaxY199", 320, 200, {1, 3, 7, 3, 3}},
                                           DumpCase{"MaxY200", 320, 201, {1, 4, 7, 4, 4}},
                                           DumpCase{"MaxY479", 640, 480, {1, 4, 7, 4, 4}},
                                           DumpCase{"MaxY767", 1024, 768, {1, 4, 7, 4, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The font-0 page of a 640-pixel mode: 79 characters a line, lines 11 pixels apart, so the
// wrap rule is visible without any measuring.
TEST_F(TextScreens, TextDumpPutsSeventyNineCharactersOnALineOfFontZero) {
  EnterMode(2);
  ScheduleKeys({' ', ' ', ' ', ' ', ' '});
  TextDump();
  ASSERT_EQ(Script().prompts.size(), 5u);
  const Frame& page = Script().prompts[0];

  for (int ch : {1, 65, 79, 80, 158, 159, 254}) {
    const int x = 1 + 2 + 8 * ((ch - 1) % 79);
    const int y = 21 + 3 + 11 * ((ch - 1) / 79);
    const Frame alone = DrawnAlone([&] {
      const char text[2] = {static_cast<char>(ch), 0};
      settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
      settextjustify(LEFT_TEXT, TOP_TEXT);
      outtextxy(x, y, text);
    });
    EXPECT_EQ(DifferingPixels(page, alone, x, y, x + 7, y + 7), 0) << "code " << ch;
    EXPECT_GT(LitPixels(alone, x, y, x + 7, y + 7), 0) << "code " << ch << " shows nothing";
  }
}

class TextDemoCaptions : public TextScreens, public ::testing::WithParamInterface<int16_t> {};

TEST_P(TextDemoCaptions, CaptionsNameTheSizesTheyAreDrawnIn) {
  const int16_t font = GetParam();
  EnterMode(2);
  ScheduleKeys({' ', ' ', ' ', ' ', ' '});
  TextDemo();
  ASSERT_EQ(Script().prompts.size(), 5u);
  const Frame& page = Script().prompts[font];
  const viewporttype vp = FrameViewport();
  const int16_t label_sizes[5] = {1, 3, 7, 3, 4};
  const int x = vp.left + (vp.right - vp.left) / 2;

  int first = font == 2 ? 4 : 1;
  settextstyle(font, HORIZ_DIR, label_sizes[font]);
  int y = textheight("H");
  int h = 0;
  for (int size = first; size < first + 4; ++size) {
    settextstyle(font, HORIZ_DIR, size);
    h = textheight("H");
    y += h;
    char caption[16];
    std::snprintf(caption, sizeof caption, "Size %d", size);
    const Frame alone = DrawnAlone([&] {
      settextstyle(font, HORIZ_DIR, size);
      settextjustify(CENTER_TEXT, CENTER_TEXT);
      outtextxy(x, vp.top + y, caption);
    });
    EXPECT_TRUE(Shows(page, alone, static_cast<uint8_t>(MaxColors - 1))) << caption;
  }

  y += h / 2;
  if (font == 0) {
    // No user-defined line: below the last caption the middle of the screen stays empty.
    EXPECT_EQ(LitPixels(page, x - 200, vp.top + y, x + 200, vp.bottom), 0);
  } else {
    const Frame alone = DrawnAlone([&] {
      setusercharsize(5, 6, 3, 2);
      settextstyle(font, HORIZ_DIR, USER_CHAR_SIZE);
      settextjustify(CENTER_TEXT, TOP_TEXT);
      outtextxy(x, vp.top + y, "User Defined Size");
    });
    EXPECT_TRUE(Shows(page, alone, static_cast<uint8_t>(MaxColors - 1)));
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextDemoCaptions, ::testing::Values(0, 1, 2, 3, 4),
                         [](const auto& info) { return "Font" + std::to_string(info.param); });

}  // namespace
}  // namespace brix::demo_test
