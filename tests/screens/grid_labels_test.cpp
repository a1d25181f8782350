// The numbers under the boxes of the grid screens, as drawn: each label must equal, pixel for
// pixel, its expected digits drawn alone in the default font, centred under the box with their
// top 4 pixels below it, in the working viewport that the frame leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "demo/shell/demo.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

struct Grid {
  const char* name;
  void (*run)();
  int mode;
  int width, height;         // of a box
  std::vector<int> columns;  // viewport x of each column's boxes
  std::vector<int> rows;     // viewport y of each row's boxes
  int first_label;           // the label of the first box; one more per box, row by row
  bool label_in_box_colour;  // else in MaxColors - 1
};

void PrintTo(const Grid& g, std::ostream* os) {
  *os << g.name << " mode " << g.mode;
}

// Worked out from the viewports (1, 21, MaxX - 1, MaxY - 24): in mode 2 right 638 and bottom
// 455, in mode 0 right 318 and bottom 175. Colour boxes are 2 x ((right + 1) / 16) wide and
// 2 x ((bottom - 10) / 10) high; fill cells 2 x ((right + 1) / 13) wide and as high; gaps are
// half a box.
const Grid kGrids[] = {
    {"ColorDemo", ColorDemo, 2, 78, 88, {39, 156, 273, 390, 507}, {44, 176, 308}, 1, true},
    {"ColorDemo", ColorDemo, 0, 38, 32, {19, 76, 133, 190, 247}, {16, 64, 112}, 1, true},
    {"FillStyleDemo", FillStyleDemo, 2, 98, 88, {49, 196, 343, 490}, {44, 176, 308}, 0, false},
    {"FillStyleDemo", FillStyleDemo, 0, 48, 32, {24, 96, 168, 240}, {16, 64, 112}, 0, false},
    {"FillPatternDemo", FillPatternDemo, 2, 98, 88, {49, 196, 343, 490}, {44, 176, 308}, 0, false},
    {"FillPatternDemo", FillPatternDemo, 0, 48, 32, {24, 96, 168, 240}, {16, 64, 112}, 0, false},
};

class GridLabels : public ScreenTest, public ::testing::WithParamInterface<Grid> {};

TEST_P(GridLabels, EveryBoxHasItsNumberUnderIt) {
  const Grid& g = GetParam();
  EnterMode(static_cast<int16_t>(g.mode));
  ScheduleKeys({13});
  g.run();
  const Frame shown = LastPrompt();
  const int window_bottom = MaxY - 24;
  int label = g.first_label;
  int drawn = 0;
  for (int y : g.rows) {
    for (int x : g.columns) {
      SCOPED_TRACE("label " + std::to_string(label));
      const int centre = x + g.width / 2;
      const int top = y + g.height + 4;
      const std::string digits = std::to_string(label);
      const int colour = g.label_in_box_colour ? label : MaxColors - 1;
      const Frame expected = DrawnAlone([&] {
        setviewport(1, 21, MaxX - 1, window_bottom, 1);
        setcolor(colour);
        settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
        settextjustify(CENTER_TEXT, TOP_TEXT);
        outtextxy(centre, top, digits.c_str());
      });
      const Rect area{1 + centre - 18, 21 + top, 1 + centre + 18,
                      std::min(21 + top + 7, window_bottom)};
      ExpectSamePixels(shown, expected, area);
      drawn += LitPixels(expected, area.left, area.top, area.right, area.bottom) > 0;
      ++label;
    }
  }
  // Every label shows: font 0 draws a glyph whose lit dots fit the viewport, and in mode 0 the
  // bottom row's labels lose only their blank last row to the window's edge.
  EXPECT_EQ(drawn, static_cast<int>(g.columns.size() * 3));
}

INSTANTIATE_TEST_SUITE_P(Screens, GridLabels, ::testing::ValuesIn(kGrids), [](const auto& info) {
  return std::string(info.param.name) + "_mode" + std::to_string(info.param.mode);
});

}  // namespace
}  // namespace brix::demo_test
