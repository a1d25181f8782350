// The generated stroked fonts draw the ASCII characters their Hershey sets get wrong: the
// roman and script sets have an up arrow for the caret and opening quotes for the grave
// accent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/text/text_test_support.h"

namespace {

using brix::gfx::ClipRect;
using brix::gfx::state;

struct FontCase {
  const char* name;
  int font;
  int size;  // capitals of 16 to 21 pixels, big enough to see a shape
};
constexpr FontCase kFonts[] = {{"TRIP", TRIPLEX_FONT, 4},     {"LITT", SMALL_FONT, 9},
                               {"SANS", SANS_SERIF_FONT, 4},  {"GOTH", GOTHIC_FONT, 4},
                               {"SCRI", SCRIPT_FONT, 4},      {"SIMP", SIMPLEX_FONT, 4},
                               {"TSCR", TRIPLEX_SCR_FONT, 4}, {"LCOM", COMPLEX_FONT, 4},
                               {"EURO", EUROPEAN_FONT, 4},    {"BOLD", BOLD_FONT, 4}};

constexpr int kOrigin = 20;

// Ink columns of each screen row, after drawing `text` alone at the origin.
struct Drawn {
  ClipRect box;
  std::vector<std::vector<int>> columns;  // by row, box.y0 first
};

Drawn draw(const FontCase& f, const char* text) {
  brix::test::fresh_screen(96, 96);
  settextstyle(f.font, HORIZ_DIR, f.size);
  outtextxy(kOrigin, kOrigin, text);
  Drawn d;
  d.box = brix::test::ink_box();
  for (int y = d.box.y0; y <= d.box.y1; ++y) {
    d.columns.emplace_back();
    for (int x = d.box.x0; x <= d.box.x1; ++x)
      if (state().surface.row(y)[x]) d.columns.back().push_back(x);
  }
  return d;
}

TEST(StrokedGlyphShapes, CaretIsAnInvertedVAboveTheBaseline) {
  for (const FontCase& f : kFonts) {
    SCOPED_TRACE(f.name);
    const ClipRect cap = draw(f, "H").box;  // y0: top of the capitals, y1: the baseline row
    const int cap_height = cap.y1 - cap.y0 + 1;
    const Drawn caret = draw(f, "^");
    ASSERT_FALSE(caret.box.empty());
    // an arrow's shaft runs down to the baseline
    EXPECT_LT(caret.box.y1, cap.y1 - cap_height / 4);
    EXPECT_LE(caret.box.y0, cap.y0 + cap_height / 2);
    const double centre = (caret.box.x0 + caret.box.x1) / 2.0;
    const auto& top = caret.columns.front();
    EXPECT_LE(std::abs((top.front() + top.back()) / 2.0 - centre), 1.0) << "apex off centre";
    int left = top.front(), right = top.back();
    for (const auto& row : caret.columns) {
      ASSERT_FALSE(row.empty());
      EXPECT_LE(std::abs((centre - row.front()) - (row.back() - centre)), 1.5) << "asymmetric";
      EXPECT_LE(row.front(), left);  // the arms spread downward
      EXPECT_GE(row.back(), right);
      left = row.front();
      right = row.back();
    }
    // the lowest row is two arm ends with nothing between them
    const auto& bottom = caret.columns.back();
    EXPECT_TRUE(std::none_of(bottom.begin(), bottom.end(),
                             [&](int x) { return std::abs(x - centre) <= 1.0; }));
  }
}

TEST(StrokedGlyphShapes, GraveAccentIsAShortStrokeDescendingToTheRight) {
  for (const FontCase& f : kFonts) {
    SCOPED_TRACE(f.name);
    const ClipRect cap = draw(f, "H").box;
    const int cap_height = cap.y1 - cap.y0 + 1;
    const Drawn grave = draw(f, "`");
    ASSERT_FALSE(grave.box.empty());
    EXPECT_LE(grave.box.y0, cap.y0 + cap_height / 8) << "starts at the top of the capitals";
    EXPECT_LT(grave.box.y1, cap.y0 + cap_height / 2) << "stays in the upper half";
    EXPECT_GT(grave.box.x1 - grave.box.x0, 0);
    const auto& top = grave.columns.front();
    const auto& bottom = grave.columns.back();
    EXPECT_LT(top.front(), bottom.front()) << "an opening quote descends to the left";
    EXPECT_LT(top.back(), bottom.back());
  }
}

}  // namespace
