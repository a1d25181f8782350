// The fill screens: the sample grid and what fills its cells, and the random polygons:
// their colours, their draws from the generator, and the key that stops them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "demo/shell/demo.h"
#include "platform/graphics/state.h"
#include "platform/runtime/dosrt.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

// Runs the fill and polygon demos on scripted keys and examines the frame recorded at their
// prompt. The grid tests hand that frame to ExpectGrid, which walks the cells row by row and
// checks outline, margins, pattern and label. The polygon tests seed the shared generator, run the
// demo, and take the generator's next value before ReplayPolygons or ValueAfter seeds it again.
// Expected values come from the globals MaxColors, MaxX and MaxY, so they must be worked out while
// these still hold what the demo saw.
class FillScreens : public ScreenTest {};

using Pattern = std::array<uint8_t, 8>;

// The user patterns the demo shows, rows top first, most significant bit leftmost.
constexpr std::array<Pattern, 12> kUserPatterns = {{
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
    {0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC},
    {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F},
    {0x00, 0x10, 0x28, 0x44, 0x28, 0x10, 0x00, 0x00},
    {0x00, 0x70, 0x20, 0x27, 0x24, 0x24, 0x07, 0x00},
    {0x00, 0x00, 0x00, 0x18, 0x18, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x3C, 0x3C, 0x3C, 0x3C, 0x00, 0x00},
    {0x00, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x00},
    {0x00, 0x00, 0x22, 0x08, 0x00, 0x22, 0x1C, 0x00},
    {0xFF, 0x7E, 0x3C, 0x18, 0x18, 0x3C, 0x7E, 0xFF},
    {0x00, 0x10, 0x10, 0x7C, 0x10, 0x10, 0x00, 0x00},
    {0x00, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x00},
}};

// Whether the 16 x 16 block at (left, top) repeats the pattern in `color` on 0, at
// whatever offset the library anchors its patterns.
bool ShowsPattern(const Frame& frame, int left, int top, const Pattern& pattern, uint8_t color) {
  // Tries all 64 phases of the 8 x 8 pattern and accepts the first that matches every pixel. The
  // block is two periods wide and high, so a match also proves that the pattern repeats.
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      bool all = true;
      for (int y = 0; y < 16 && all; ++y) {
        for (int x = 0; x < 16 && all; ++x) {
          // Bit 7 is the leftmost pixel: for a row of 0xF0, x + dx = 3 shifts by 4 and gives 1,
          // while x + dx = 4 shifts by 3 and gives 0.
          const bool set = (pattern[(y + dy) % 8] >> (7 - (x + dx) % 8)) & 1;
          all = frame.at(left + x, top + y) == (set ? color : 0);
        }
      }
      if (all) return true;
    }
  }
  return false;
}

// Expected geometry of a grid screen in one graphics mode. The width and height are distances
// between opposite outline edges, so a cell of w = 98 covers 99 pixel columns.
struct GridCase {
  int16_t mode;
  int16_t w, h;
  int16_t xs[4], ys[3];  // viewport-relative cell corners
};

void PrintTo(const GridCase& c, std::ostream* os) {
  *os << "mode " << c.mode << ", cells " << c.w << " x " << c.h << " at x";
  for (int16_t x : c.xs) *os << " " << x;
  *os << ", y";
  for (int16_t y : c.ys) *os << " " << y;
}

class FillGrid : public FillScreens, public ::testing::WithParamInterface<GridCase> {
 protected:
  // Outlines, label and fill of each cell of a grid screen.
  void ExpectGrid(const Frame& frame, const GridCase& c, bool user_patterns) {
    // Outlines, patterns and labels are all expected in the last colour, so MaxColors must still
    // belong to the mode under test.
    const uint8_t color = static_cast<uint8_t>(MaxColors - 1);
    // Counts cells left to right, then down, from 0 to 11. It is at once the fill style, the index
    // into kUserPatterns and the number in the label.
    int style = 0;
    for (int16_t y : c.ys) {
      for (int16_t x : c.xs) {
        SCOPED_TRACE(testing::Message() << "cell " << style);
        // The viewport starts at screen (1, 21). The first cell in mode 2, at (49, 44), therefore
        // runs from (50, 65) to (148, 153).
        const int left = 1 + x, top = 21 + y, right = left + c.w, bottom = top + c.h;
        for (auto [px, py] : {std::pair{left, top},
                              {right, top},
                              {left, bottom},
                              {right, bottom},
                              {(left + right) / 2, top},
                              {left, (top + bottom) / 2}}) {
          EXPECT_EQ(frame.at(px, py), color) << "outline at " << px << ", " << py;
        }
        // The three pixels left of and above the outline must stay blank, which catches a cell
        // drawn too large or a fill that leaks out.
        EXPECT_EQ(LitPixels(frame, left - 3, top - 3, left - 1, bottom + 3), 0) << "left of cell";
        EXPECT_EQ(LitPixels(frame, left - 3, top - 3, right + 3, top - 1), 0) << "above cell";

        const Pattern pattern =
            user_patterns ? kUserPatterns[style] : brix::gfx::fill_pattern_bits(style);
        // Two blocks near opposite corners are sampled, both clear of the outline, so a fill that
        // covers just part of the cell fails.
        EXPECT_TRUE(ShowsPattern(frame, left + 8, top + 8, pattern, color));
        EXPECT_TRUE(ShowsPattern(frame, right - 24, bottom - 24, pattern, color));

        // Room for two digits and the terminator, enough for the highest label, 11.
        char label[4];
        dosrt::itoa(style, label, 10);
        // The label is redrawn by itself as the reference. Its position is in screen coordinates,
        // because left and bottom already include the viewport's offset.
        const Frame alone = DrawnAlone([&] {
          settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
          settextjustify(CENTER_TEXT, TOP_TEXT);
          outtextxy(left + c.w / 2, bottom + 4, label);
        });
        EXPECT_TRUE(Shows(frame, alone, color)) << "label " << label;
        EXPECT_EQ(LitPixels(frame, left, bottom + 1, right, bottom + 3), 0) << "under cell";
        ++style;
      }
    }
  }
};

TEST_P(FillGrid, FillStyleDemoShowsTheTwelveStylesInTheirCells) {
  const GridCase c = GetParam();
  EnterMode(c.mode);
  ScheduleKeys({' '});
  FillStyleDemo();
  // An assertion that stops the test, since the next line indexes the first prompt.
  ASSERT_EQ(Script().prompts.size(), 1u);
  ExpectGrid(Script().prompts[0], c, false);
}

TEST_P(FillGrid, FillPatternDemoShowsTheTwelveUserPatternsInTheSameCells) {
  const GridCase c = GetParam();
  EnterMode(c.mode);
  ScheduleKeys({' '});
  FillPatternDemo();
  ASSERT_EQ(Script().prompts.size(), 1u);
  ExpectGrid(Script().prompts[0], c, true);
}

// The working viewport's right and bottom edges: 638 and 455 at 640 x 480, 1022 and 743
// at 1024 x 768.
INSTANTIATE_TEST_SUITE_P(Modes, FillGrid,
                         ::testing::Values(GridCase{2, 98, 88, {49, 196, 343, 490}, {44, 176, 308}},
                                           GridCase{
                                               4, 156, 146, {78, 312, 546, 780}, {73, 292, 511}}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// One polygon as PolyDemo makes it from the generator.
struct Polygon {
  int color;
  int style;
  // Six x, y pairs: five random corners, then the first corner again to close the outline.
  std::array<int16_t, 12> points;
};

// Repeats the demo's draws in the same order: colour, style, then x and y of five corners, 12
// values a polygon. Reordering the calls would give other polygons from the same seed. Seeds the
// shared generator, so the demo's own position in the sequence is lost afterwards.
std::vector<Polygon> ReplayPolygons(unsigned seed, int count) {
  dosrt::srand(seed);
  std::vector<Polygon> polygons;
  for (int n = 0; n < count; ++n) {
    Polygon p;
    // Skips the background colour 0. With MaxColors = 2, random(1) can give only 0, so the colour
    // is always 1.
    p.color = dosrt::random(MaxColors - 1) + 1;
    p.style = dosrt::random(10);
    for (int i = 0; i < 5; ++i) {
      p.points[2 * i] = static_cast<int16_t>(dosrt::random(MaxX));
      p.points[2 * i + 1] = static_cast<int16_t>(dosrt::random(MaxY));
    }
    p.points[10] = p.points[0];
    p.points[11] = p.points[1];
    polygons.push_back(p);
  }
  return polygons;
}

// The next value of the generator after `draws` values from `seed`.
int ValueAfter(unsigned seed, int draws) {
  dosrt::srand(seed);
  for (int i = 0; i < draws; ++i) dosrt::rand();
  return dosrt::rand();
}

// Colours found inside the prompt's viewport (1, 21, MaxX - 1, MaxY - 21).
std::set<int> ColoursInViewport(const Frame& frame) {
  std::set<int> colours;
  for (int y = 21; y <= MaxY - 21; ++y) {
    for (int x = 1; x <= MaxX - 1; ++x) colours.insert(frame.at(x, y));
  }
  return colours;
}

TEST_F(FillScreens, PolyDemoDrawsNothingWhenAKeyIsAlreadyWaiting) {
  EnterMode(2);
  // With no poll count given, the key is there at the first kbhit. The demo should poll once, draw
  // nothing, and leave the key for the prompt to consume.
  ScheduleKeys({' '});
  dosrt::srand(11);
  PolyDemo();
  ASSERT_EQ(Script().prompts.size(), 1u);
  EXPECT_EQ(Script().keys.size(), 0u);
  EXPECT_EQ(Script().kbhit_calls, 1);
  // Must be read before ValueAfter, which reseeds the same generator. Equality with the very first
  // value from seed 11 shows that the demo drew no numbers.
  const int next = dosrt::rand();
  EXPECT_EQ(next, ValueAfter(11, 0));
  EXPECT_EQ(ColoursInViewport(Script().prompts[0]), std::set<int>{0});
}

TEST_F(FillScreens, PolyDemoDrawsOnePolygonFromTwelveDrawsInOrder) {
  EnterMode(2);
  // One poll finds no key and the next finds it, which leaves time for exactly one polygon.
  ScheduleKeys({' '}, 1);
  dosrt::srand(5);
  PolyDemo();
  ASSERT_EQ(Script().prompts.size(), 1u);
  const int next = dosrt::rand();
  EXPECT_EQ(next, ValueAfter(5, 12));

  const Polygon p = ReplayPolygons(5, 1)[0];
  const Frame expected = DrawnAlone([&] {
    // The corners are relative to this viewport, and clipping is on because they range over the
    // full screen size and can fall outside it.
    setviewport(1, 21, MaxX - 1, MaxY - 21, 1);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setfillstyle(p.style, p.color);
    setcolor(p.color);
    fillpoly(6, p.points.data());
  });
  // Compared only inside the viewport, as the reference has none of the frame and prompt drawn
  // around it.
  EXPECT_EQ(DifferingPixels(Script().prompts[0], expected, 1, 21, MaxX - 1, MaxY - 21), 0);
}

struct PolyColoursCase {
  int16_t colours;  // MaxColors as the demo sees it
  int polygons;
};

void PrintTo(const PolyColoursCase& c, std::ostream* os) {
  *os << c.colours << " colours, " << c.polygons << " polygons";
}

class PolyDemoColours : public FillScreens,
                        public ::testing::WithParamInterface<PolyColoursCase> {};

TEST_P(PolyDemoColours, PolygonsUseColoursOneToTheLast) {
  const PolyColoursCase c = GetParam();
  EnterMode(2);
  // Both the demo and ReplayPolygons take their colour range from this global, so the replay below
  // needs the same value.
  MaxColors = c.colours;
  ScheduleKeys({' '}, c.polygons);
  dosrt::srand(1234);
  PolyDemo();
  ASSERT_EQ(Script().prompts.size(), 1u);
  // One poll precedes each polygon and a last one finds the key: 30 polygons make 31 polls and 360
  // generator values.
  EXPECT_EQ(Script().kbhit_calls, c.polygons + 1);
  const int next = dosrt::rand();
  EXPECT_EQ(next, ValueAfter(1234, 12 * c.polygons));

  std::set<int> allowed{0};
  for (const Polygon& p : ReplayPolygons(1234, c.polygons)) allowed.insert(p.color);
  const std::set<int> shown = ColoursInViewport(Script().prompts[0]);
  // A subset, not equality: later polygons may cover earlier ones completely, so a replayed colour
  // need not survive on the screen.
  EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), shown.begin(), shown.end()));
  // Background alone would pass the subset check, so at least one polygon colour must show.
  EXPECT_GT(shown.size(), 1u);
  if (c.colours == 2) {
    EXPECT_EQ(allowed, (std::set<int>{0, 1}));
  } else {
    EXPECT_GT(allowed.size(), 20u);
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, PolyDemoColours,
                         ::testing::Values(PolyColoursCase{2, 30}, PolyColoursCase{256, 30}),
                         [](const auto& info) {
                           return std::to_string(info.param.colours) + "Colours";
                         });

}  // namespace
}  // namespace brix::demo_test
