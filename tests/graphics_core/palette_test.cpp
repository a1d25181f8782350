// The palette in 256 colours: colour values name default entries; the saved record restores all.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include <graphics.h>
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

const Palette256& defaults() {
  return state().driver.default_palette;
}

TEST(Palette, GetpaletteGivesSixteenColourNumbers) {
  brix::test::fresh_screen(2, 2);
  palettetype p{};
  getpalette(&p);
  EXPECT_EQ(p.size, 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(p.colors[i], i);
  EXPECT_EQ(getpalettesize(), 16);
  EXPECT_EQ(getdefaultpalette()->colors[15], 15);
}

TEST(Palette, SetpaletteTakesTheDefaultColourOfAnEntry) {
  brix::test::fresh_screen(2, 2);
  // The second argument is a default entry's number, not an RGB value, so entry 200 takes the
  // colour that entry 4 has by default.
  setpalette(200, 4);
  setpalette(3, 64);
  EXPECT_EQ(state().palette[200], defaults()[4]);
  EXPECT_EQ(state().palette[3], defaults()[64]);
  palettetype p{};
  getpalette(&p);
  EXPECT_EQ(p.colors[3], 64);
}

TEST(Palette, OutOfRangeEntriesAreIgnoredWithAnError) {
  brix::test::fresh_screen(2, 2);
  const Palette256 before = state().palette;
  const uint32_t serial = state().palette_serial;
  // Each pair has one bad value beside a valid 0, so the entry and the colour are range-checked
  // separately.
  for (auto [i, v] : {std::pair{-1, 0}, {256, 0}, {0, -1}, {0, 256}}) {
    setpalette(i, v);
    EXPECT_EQ(graphresult(), grError);
  }
  setrgbpalette(256, 1, 1, 1);
  EXPECT_EQ(graphresult(), grError);
  setbkcolor(300);
  EXPECT_EQ(graphresult(), grError);
  EXPECT_EQ(state().palette, before);
  EXPECT_EQ(state().palette_serial, serial);
}

TEST(Palette, SetrgbpaletteWidensSixBitIntensities) {
  brix::test::fresh_screen(2, 2);
  const uint32_t pixels = state().content_serial;
  // Six bits become eight by repeating the top two bits at the bottom: 63 gives 255, and 32 gives
  // 128 + 2 = 130.
  setrgbpalette(17, 63, 0, 32);
  EXPECT_EQ(state().palette[17], (Rgb{255, 0, 130}));
  // 127 and -1 both have their low six bits set, so both count as 63 and widen to 255.
  setrgbpalette(17, 64 + 63, -1, 1);
  EXPECT_EQ(state().palette[17], (Rgb{255, 255, 4})) << "only the low six bits count";
  EXPECT_EQ(state().content_serial, pixels) << "palette calls change no pixels";
}

TEST(Palette, RecordSavedAtModeEntryRestoresAll256Entries) {
  brix::test::fresh_screen(2, 2);
  palettetype saved{};
  getpalette(&saved);
  // A fixed seed makes the same changes on every run, so a failure can be repeated.
  std::mt19937 rng(1958);
  for (int k = 0; k < 2000; ++k) {
    const int entry = static_cast<int>(rng() % 256);
    if (k % 3 == 0)
      setrgbpalette(entry, static_cast<int>(rng() % 64), static_cast<int>(rng() % 64), 5);
    else
      setpalette(entry, static_cast<int>(rng() % 256));
  }
  setbkcolor(4);
  // Makes sure the palette really was disturbed, since the restore would otherwise prove nothing.
  ASSERT_NE(state().palette, defaults());
  const uint32_t serial = state().palette_serial;
  setallpalette(&saved);
  EXPECT_EQ(state().palette, defaults());
  EXPECT_NE(state().palette_serial, serial);
  palettetype now{};
  getpalette(&now);
  EXPECT_EQ(std::memcmp(&now, &saved, sizeof now), 0);
}

TEST(Palette, SetallpaletteKeepsMinusOneAndDefaultsTheRest) {
  brix::test::fresh_screen(2, 2);
  setrgbpalette(1, 1, 2, 3);
  setrgbpalette(20, 1, 2, 3);
  const Rgb custom = state().palette[1];
  palettetype p{};
  p.size = 3;
  p.colors[0] = 9;
  p.colors[1] = -1;
  // Stored as -56 in a signed char. It must be read back as the byte 200, with only -1 meaning
  // that the entry is kept.
  p.colors[2] = static_cast<signed char>(200);  // colour numbers above 127 are bytes too
  p.colors[5] = 7;                              // past size: ignored
  setallpalette(&p);
  EXPECT_EQ(state().palette[0], defaults()[9]);
  EXPECT_EQ(state().palette[1], custom);
  EXPECT_EQ(state().palette[2], defaults()[200]);
  // Entry 5 lies past size, so it gets its own default colour and not colour 7 from the record.
  EXPECT_EQ(state().palette[5], defaults()[5]);
  EXPECT_EQ(state().palette[20], defaults()[20]);

  p.size = 255;  // the record has only sixteen numbers; nothing past them is read
  setallpalette(&p);
  EXPECT_EQ(state().palette[20], defaults()[20]);
  setallpalette(nullptr);
  EXPECT_EQ(graphresult(), grError);
}

}  // namespace
}  // namespace brix::gfx
