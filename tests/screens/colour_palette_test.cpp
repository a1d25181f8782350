// Colour boxes and the palette grid: where each box lies, which colour it has, and the
// palette the screen leaves for the prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demo/shell/demo.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

struct ColourBoxCase {
  int width, height;
  int box_width, box_height;
  int columns[5];  // viewport x of each column's boxes
  int rows[3];     // viewport y of each row's boxes
};

// width = 2 * ((vp.right + 1) / 16), height = 2 * ((vp.bottom - 10) / 10), gaps of half a box.
const ColourBoxCase kColourBoxes[] = {
    {640, 480, 78, 88, {39, 156, 273, 390, 507}, {44, 176, 308}},
    {320, 200, 38, 32, {19, 76, 133, 190, 247}, {16, 64, 112}},
    {1024, 768, 126, 146, {63, 252, 441, 630, 819}, {73, 292, 511}},
};

void PrintTo(const ColourBoxCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height;
}

class ColorDemoTest : public ScreenTest, public ::testing::WithParamInterface<ColourBoxCase> {
 protected:
  // Box k's colour is expected_colour(k); colour-0 boxes get their outline and label in 15.
  void ExpectBoxes(const ColourBoxCase& c, int (*expected_colour)(int)) {
    const Frame& f = LastPrompt();
    for (int k = 0; k < 15; ++k) {
      SCOPED_TRACE(::testing::Message() << "box " << k);
      const int colour = expected_colour(k);
      const int outline = colour == 0 ? 15 : colour;
      const int x = 1 + c.columns[k % 5];
      const int y = 21 + c.rows[k / 5];
      EXPECT_EQ(f.at(x, y), outline) << "top left corner";
      EXPECT_EQ(f.at(x + c.box_width, y + c.box_height), outline) << "bottom right corner";
      EXPECT_EQ(f.at(x + c.box_width / 2, y + c.box_height / 2), colour) << "inside";
      EXPECT_EQ(f.at(x - 1, y + 1), 0) << "left of the box";
      const int label_top = y + c.box_height + 4;
      const int centre = x + c.box_width / 2;
      const int window_bottom = MaxY - 24;
      const Rect label = ColouredArea(
          f, {centre - 12, label_top - 2, centre + 12, std::min(label_top + 9, window_bottom)}, -1);
      // Font 0 draws a glyph whose lit dots fit the viewport, whole, and leaves out one that
      // does not: a digit's ink takes the cell's rows 0-6, its row 7 is blank.
      if (label_top + 6 > window_bottom) {
        EXPECT_GT(label.left, label.right) << "a label cut by the window's bottom edge";
        continue;
      }
      ASSERT_LE(label.left, label.right) << "a label under the box";
      EXPECT_GE(label.top, label_top);
      EXPECT_EQ(CountColour(f, label, outline) + CountColour(f, label, 0),
                (label.right - label.left + 1) * (label.bottom - label.top + 1))
          << "the label is drawn in the outline's colour";
    }
  }
};

TEST_P(ColorDemoTest, ShowsColoursOneToFifteenInAGridOfFiveColumns) {
  EnterScreen(GetParam().width, GetParam().height);
  Script().keys = {' '};
  ColorDemo();
  ExpectBoxes(GetParam(), [](int k) { return k + 1; });
}

TEST_P(ColorDemoTest, TwoColoursAlternateAndColourZeroBoxesGetAVisibleOutline) {
  EnterScreen(GetParam().width, GetParam().height);
  MaxColors = 2;
  Script().keys = {' '};
  ColorDemo();
  ExpectBoxes(GetParam(), [](int k) { return (k + 1) % 2; });
}

INSTANTIATE_TEST_SUITE_P(Modes, ColorDemoTest, ::testing::ValuesIn(kColourBoxes),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

using PaletteDemoTest = ScreenTest;

struct PaletteCase {
  int max_colors;
  int last_colour_of_first_row;
};

// Boxes take every second colour: 1, 3, 5, ... wrapping at MaxColors - 2.
const PaletteCase kPaletteCases[] = {{256, 29}, {16, 1}};

TEST_F(PaletteDemoTest, DrawsTheBoxGridThenCyclesAndRestoresThePalette) {
  for (const PaletteCase& c : kPaletteCases) {
    SCOPED_TRACE(c.max_colors);
    ResetScript();
    EnterScreen(640, 480);
    MaxColors = static_cast<int16_t>(c.max_colors);
    const brix::gfx::Palette256 initial = brix::gfx::state().palette;
    std::vector<brix::gfx::Palette256> seen;
    Script().polls_per_wait = 40;
    Script().on_kbhit = [&seen] { seen.push_back(brix::gfx::state().palette); };
    Script().keys = {' '};
    PaletteDemo();

    // The prompt's viewport (1, 21, 638, 458): boxes 42 x 43, every 43 and 44 pixels.
    const Frame& f = LastPrompt();
    int colour = 1;
    for (int j = 0; j < 10; ++j) {
      for (int i = 0; i < 15; ++i) {
        const int x = 1 + i * 43;
        const int y = 21 + j * 44;
        ASSERT_EQ(f.at(x, y), colour) << "box " << i << ", " << j;
        ASSERT_EQ(f.at(std::min(x + 42, 638), std::min(y + 43, 458)), colour);
        if (j == 0 && i == 14) {
          EXPECT_EQ(colour, c.last_colour_of_first_row);
        }
        colour = ((colour + 1) % (c.max_colors - 2)) + 1;
      }
    }
    for (int y = 21; y <= 458; ++y)
      ASSERT_EQ(f.at(639, y), MaxColors - 1) << "the frame stays whole";

    ASSERT_EQ(seen.size(), 41u);
    EXPECT_NE(seen.back(), initial) << "the palette changed while cycling";
    for (const auto& p : seen) {
      ASSERT_EQ(p[0], initial[0]) << "entry 0 is never changed";
      for (int e = c.max_colors - 1; e < 256; ++e) ASSERT_EQ(p[e], initial[e]) << "entry " << e;
    }
    EXPECT_EQ(f.palette, initial) << "the whole palette is back before the prompt";
  }
}

TEST_F(PaletteDemoTest, WithTwoColoursShowsOnlyTheFrame) {
  EnterScreen(640, 480);
  MaxColors = 2;
  const brix::gfx::Palette256 initial = brix::gfx::state().palette;
  Script().keys = {' '};
  PaletteDemo();
  EXPECT_EQ(Script().kbhit_calls, 0);
  EXPECT_EQ(CountColour(LastPrompt(), {1, 21, 638, 458}, 0), 638 * 438);
  EXPECT_EQ(LastPrompt().palette, initial);
}

}  // namespace
}  // namespace brix::demo_test
