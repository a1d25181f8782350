// The palette a mode of BRIX256 starts with, as the driver file of the run directory gives it,
// against values written down by hand: the classic sixteen colours, then the rule for the rest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

class DefaultPaletteFacts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(brix::test::fresh_mode(2), grOk); }
  void TearDown() override { closegraph(); }

  static Rgb entry(int i) { return state().palette[static_cast<size_t>(i)]; }
};

std::string text(const Rgb& c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
  return buffer;
}

TEST_F(DefaultPaletteFacts, FirstSixteenAreTheClassicColours) {
  const char* const classic[16] = {
      "000000",  // 0 black
      "0000AA",  // 1 blue
      "00AA00",  // 2 green
      "00AAAA",  // 3 cyan
      "AA0000",  // 4 red
      "AA00AA",  // 5 magenta
      "AA5500",  // 6 brown
      "AAAAAA",  // 7 light grey
      "555555",  // 8 dark grey
      "5555FF",  // 9 light blue
      "55FF55",  // 10 light green
      "55FFFF",  // 11 light cyan
      "FF5555",  // 12 light red
      "FF55FF",  // 13 light magenta
      "FFFF55",  // 14 yellow
      "FFFFFF",  // 15 white
  };
  for (int i = 0; i < 16; ++i) EXPECT_EQ(text(entry(i)), classic[i]) << "entry " << i;
}

TEST_F(DefaultPaletteFacts, GreyRampsAndWhiteAtTheEnds) {
  for (int i = 0; i < 16; ++i) {
    const auto g = static_cast<uint8_t>(17 * i);  // 0 to 255 in sixteen even steps
    EXPECT_EQ(entry(16 + i), (Rgb{g, g, g})) << "entry " << 16 + i;
  }
  for (int i = 0; i < 7; ++i) {
    const auto g = static_cast<uint8_t>(40 + 30 * i);  // 40, 70, ... 220
    EXPECT_EQ(entry(248 + i), (Rgb{g, g, g})) << "entry " << 248 + i;
  }
  EXPECT_EQ(entry(255), (Rgb{255, 255, 255})) << "MaxColors - 1 draws every frame: white";
}

// Entries 32 to 247: nine wheels of 24 hues, 15 degrees apart from red, for three
// brightnesses (1, 0.55, 0.3) by three saturations (1, 0.55, 0.3). A hue's brightest component
// is the brightness V x 255, its darkest V x (1 - saturation) x 255; every fourth step is one
// of the six primary and secondary hues, and step 2 lies halfway from red to yellow.
// Values are rounded to a byte, so they may lie one off the decimal worked out here.
TEST_F(DefaultPaletteFacts, NineColourWheelsOfTwentyFourHues) {
  struct Wheel {
    int high, low;
  };
  const Wheel wheels[9] = {
      {255, 0}, {255, 115}, {255, 178},  // brightness 1: lows 0, 114.75, 178.5
      {140, 0}, {140, 63},  {140, 98},   // brightness 0.55: high 140.25; lows 63.1, 98.2
      {77, 0},  {77, 34},   {77, 54},    // brightness 0.3: high 76.5; lows 34.4, 53.6
  };
  // Red, yellow, green, cyan, blue, magenta: which components are high.
  const bool high[6][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};
  for (int w = 0; w < 9; ++w) {
    const int base = 32 + 24 * w;
    const auto [h, l] = wheels[w];
    for (int k = 0; k < 6; ++k) {
      const Rgb c = entry(base + 4 * k);
      const int want[3] = {high[k][0] ? h : l, high[k][1] ? h : l, high[k][2] ? h : l};
      const int got[3] = {c.r, c.g, c.b};
      for (int j = 0; j < 3; ++j)
        EXPECT_LE(std::abs(got[j] - want[j]), 1) << "entry " << base + 4 * k << " " << text(c);
    }
    const Rgb orange = entry(base + 2);
    EXPECT_LE(std::abs(orange.r - h), 1) << "entry " << base + 2;
    EXPECT_LE(std::abs(orange.g - (h + l) / 2), 1) << "entry " << base + 2;
    EXPECT_LE(std::abs(orange.b - l), 1) << "entry " << base + 2;
  }
}

}  // namespace
}  // namespace brix::gfx
