// The palette of the classic EGA and VGA sixteen-colour modes: entries hold EGA colour values,
// the values name DAC registers.
#include <gtest/gtest.h>

#include <graphics.h>
#include "platform/graphics/default_palette.h"
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

// Puts each test into a newly entered VGAHI. A colour is resolved in two steps, from its palette
// entry to the DAC register that entry names; entry() reads the first step and shown() the final
// RGB value, so tests can tell which of the two changed.
class EgaPalette : public ::testing::Test {
 protected:
  void SetUp() override {
    brix::test::reset_graphics();
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
  }
  static Rgb shown(int color) { return state().palette[static_cast<size_t>(color)]; }
  static int entry(int color) {
    palettetype p{};
    getpalette(&p);
    return p.colors[color];
  }
};

TEST_F(EgaPalette, StartsAsTheClassicSixteenColours) {
  // The low three bits are the strong blue, green and red, the next three the weak ones. Brown is
  // therefore 20 = 16 + 4, strong red with weak green, or AA5500. Colours 8 to 15 have all three
  // weak bits set, which adds 56.
  const signed char values[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  palettetype p{};
  getpalette(&p);
  EXPECT_EQ(p.size, 16);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(p.colors[i], values[i]) << i;
    EXPECT_EQ(getdefaultpalette()->colors[i], values[i]) << i;
    EXPECT_EQ(shown(i), make_default_palette()[static_cast<size_t>(i)]) << i;
  }
}

TEST_F(EgaPalette, SetpaletteTakesEgaColourValues) {
  const struct {
    int value;
    Rgb colour;  // from the bits rgbRGB: 2/3 (0xAA) and 1/3 (0x55) of red, green, blue
  } cases[] = {
      {EGA_BLACK, {0, 0, 0}},
      {EGA_LIGHTGRAY, {0xAA, 0xAA, 0xAA}},
      {EGA_BROWN, {0xAA, 0x55, 0}},
      {EGA_DARKGRAY, {0x55, 0x55, 0x55}},
      {EGA_WHITE, {0xFF, 0xFF, 0xFF}},
      {36, {0xFF, 0, 0}},
      {9, {0, 0, 0xFF}},
      {EGA_YELLOW, {0xFF, 0xFF, 0x55}},
  };
  for (const auto& c : cases) {
    // Strong and weak bits add up: 36 = 32 + 4 has both reds, and 0xAA + 0x55 = 0xFF.
    setpalette(14, c.value);
    EXPECT_EQ(graphresult(), grOk) << c.value;
    EXPECT_EQ(shown(14), c.colour) << c.value;
    EXPECT_EQ(entry(14), c.value);
  }
  // Entries run from 0 to 15 and values from 0 to 63; each pair breaks one of these limits by one.
  for (const auto& bad : {std::pair{16, 1}, std::pair{-1, 1}, std::pair{1, 64}, std::pair{1, -1}}) {
    setpalette(bad.first, bad.second);
    EXPECT_EQ(graphresult(), grError) << bad.first << "," << bad.second;
  }
  EXPECT_EQ(entry(1), EGA_BLUE) << "refused calls change nothing";
}

TEST_F(EgaPalette, SetrgbpaletteChangesTheDacRegisterEntriesName) {
  // Levels run from 0 to 63, so 63 shows as 0xFF.
  setrgbpalette(BROWN, 63, 0, 0);  // register 6: colour 6 holds 20, so it stays brown
  EXPECT_EQ(shown(BROWN), (Rgb{0xAA, 0x55, 0}));
  setrgbpalette(EGA_BROWN, 63, 0, 0);
  EXPECT_EQ(shown(BROWN), (Rgb{0xFF, 0, 0}));
  setpalette(MAGENTA, EGA_BROWN);  // another entry naming register 20 shows it too
  EXPECT_EQ(shown(MAGENTA), (Rgb{0xFF, 0, 0}));
  // The classic way to give colours 0-15 colours of one's own.
  setpalette(BROWN, BROWN);
  // Entry 6 now names register 6, so the same register that had no effect on brown at first
  // decides its colour.
  setrgbpalette(BROWN, 0, 63, 0);
  EXPECT_EQ(shown(BROWN), (Rgb{0, 0xFF, 0}));
  setgraphmode(VGAHI);
  EXPECT_EQ(shown(BROWN), (Rgb{0xAA, 0x55, 0})) << "a mode starts from the classic DAC";
}

TEST_F(EgaPalette, SetallpaletteAndSetbkcolorUseEgaValues) {
  palettetype p{};
  getpalette(&p);
  for (int i = 1; i < 16; ++i) p.colors[i] = p.colors[i % 15 + 1];  // rotate colours 1-15 by one
  // -1 leaves an entry as it was, so colour 0 stays black.
  p.colors[0] = -1;
  setallpalette(&p);
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(shown(1), make_default_palette()[GREEN]);
  EXPECT_EQ(shown(14), make_default_palette()[WHITE]);
  EXPECT_EQ(shown(0), (Rgb{0, 0, 0}));

  // One above the highest EGA value.
  p.colors[3] = 64;
  setallpalette(&p);
  EXPECT_EQ(graphresult(), grError);
  EXPECT_EQ(shown(1), make_default_palette()[GREEN]) << "a record with a bad value sets nothing";

  // The background is entry 0: setbkcolor changes what colour 0 shows, while getbkcolor still
  // answers with the colour number.
  setbkcolor(BLUE);
  EXPECT_EQ(getbkcolor(), BLUE);
  EXPECT_EQ(entry(0), EGA_BLUE);
  EXPECT_EQ(shown(0), (Rgb{0, 0, 0xAA}));
  setbkcolor(16);
  EXPECT_EQ(graphresult(), grError);
}

}  // namespace
}  // namespace brix::gfx
