// textwidth and textheight per font and size, and the settings calls' range checks.
#include <gtest/gtest.h>

#include <graphics.h>
#include "tests/text/text_test_support.h"

namespace {

using brix::gfx::state;

class TextMetrics : public ::testing::Test {
 protected:
  void SetUp() override { brix::test::fresh_screen(64, 32); }
};

TEST_F(TextMetrics, Font0WidthsCountUnitsOf8And16) {
  const struct {
    const char* what;
    const char* text;
    int dots;
  } cases[] = {
      {"empty", "", 0},
      {"ASCII", "AB", 16},
      {"one pair", "\xC4\xE3", 16},
      {"pair and ASCII",
       "\xC4\xE3"
       "A",
       24},
      {"lone lead byte", "\xB0", 8},
      {"lead without trail", "\xB0\x41", 16},
      {"high bytes below the lead range", "\x80\x90\xA0", 24},
      {"0xF8 is no lead", "\xF8\xA1", 16},
      {"pair then a lone lead", "\xA1\xA1\xA1", 24},
      {"last pair of the range", "\xF7\xFE", 16},
      {"0xA0 then 0xA1", "\xA0\xA1", 16},
  };
  for (int size : {1, 3}) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, size);
    for (const auto& c : cases) EXPECT_EQ(textwidth(c.text), c.dots * size) << c.what;
    EXPECT_EQ(textheight("\xC4\xE3"), 8 * size);  // the frame's measure, even for Chinese
  }
}

TEST_F(TextMetrics, StrokedHeightsFollowTheSizeTable) {
  // Capitals and descenders: TRIP 16 + 5 units of one pixel at the design size 4, LITT 14 + 5
  // units of half a pixel; sizes 1-10 scale the design size by 1/2, 5/8, 4/5, 1, 5/4, 3/2, 2,
  // 5/2, 3, 4, rounding halves up.
  const int trip[] = {11, 13, 17, 21, 26, 32, 42, 53, 63, 84};
  const int litt[] = {5, 6, 8, 10, 12, 14, 19, 24, 29, 38};
  for (int size = 1; size <= 10; ++size) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, size);
    EXPECT_EQ(textheight("H"), trip[size - 1]) << size;
    settextstyle(SMALL_FONT, VERT_DIR, size);
    EXPECT_EQ(textheight("H"), litt[size - 1]) << size;
  }
}

TEST_F(TextMetrics, StrokedWidthsScaleTheWholeString) {
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
  const int h = textwidth("H");
  EXPECT_GT(h, 8);
  EXPECT_EQ(textwidth("HHH"), 3 * h);
  EXPECT_EQ(textwidth("\xC4\xE3"), 21);         // a pair is as wide as the text is high
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 7);  // twice the design size
  EXPECT_EQ(textwidth("HHH"), 6 * h);
  setusercharsize(5, 6, 3, 2);
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, USER_CHAR_SIZE);
  EXPECT_EQ(textheight("H"), 32);  // 21 x 3 / 2
  EXPECT_NEAR(textwidth("HHHHHH"), 5 * h, 1);
}

TEST_F(TextMetrics, SettingsOutOfRangeAreCorrectedOrRefused) {
  settextstyle(DEFAULT_FONT, 7, 12);
  textsettingstype t{};
  gettextsettings(&t);
  EXPECT_EQ(t.direction, VERT_DIR);
  EXPECT_EQ(t.charsize, 10);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, -3);
  gettextsettings(&t);
  EXPECT_EQ(t.charsize, 1);

  settextjustify(CENTER_TEXT, BOTTOM_TEXT);
  brix::test::take_error();
  settextjustify(3, TOP_TEXT);
  EXPECT_EQ(brix::test::take_error(), grError);
  gettextsettings(&t);
  EXPECT_EQ(t.horiz, CENTER_TEXT);
  EXPECT_EQ(t.vert, BOTTOM_TEXT);

  setusercharsize(1, 0, 1, 1);
  EXPECT_EQ(brix::test::take_error(), grError);
  EXPECT_EQ(state().text.divx, 1);
}

TEST_F(TextMetrics, HugeUserScalesAreCapped) {
  setusercharsize(1000000, 1, 1000000, 1);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
  EXPECT_EQ(textheight("H"), 21 * 64);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  outtextxy(32, 16, "I");  // one huge stem across the screen: drawn, clipped, no overflow
  EXPECT_GT(brix::test::ink_count(), 0);
}

}  // namespace
