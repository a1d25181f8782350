// The twelve predefined fill styles as the pictures they are meant to be, written down by hand
// ('+' the fill colour, '.' the background), and how they tile: from the screen's origin,
// whatever the viewport or the bar's corner.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include <graphics.h>
#include "tests/graphics_raster/surface_picture.h"

namespace brix::gfx::test {
namespace {

using Tile = std::array<const char*, 8>;

const Tile kStyles[12] = {
    // EMPTY_FILL: the background colour
    Tile{"........", "........", "........", "........", "........", "........", "........",
         "........"},
    // SOLID_FILL
    Tile{"++++++++", "++++++++", "++++++++", "++++++++", "++++++++", "++++++++", "++++++++",
         "++++++++"},
    // LINE_FILL: thick horizontal lines
    Tile{"++++++++", "++++++++", "........", "........", "++++++++", "++++++++", "........",
         "........"},
    // LTSLASH_FILL: thin ///
    Tile{".......+", "......+.", ".....+..", "....+...", "...+....", "..+.....", ".+......",
         "+......."},
    // SLASH_FILL: thick ///
    Tile{"+++.....", "++.....+", "+.....++", ".....+++", "....+++.", "...+++..", "..+++...",
         ".+++...."},
    // BKSLASH_FILL: thick backslashes
    Tile{"++++....", ".++++...", "..++++..", "...++++.", "....++++", "+....+++", "++....++",
         "+++....+"},
    // LTBKSLASH_FILL: thin backslashes, two by two
    Tile{"+.+..+.+", "++.+..+.", ".++.+..+", "+.++.+..", ".+.++.+.", "..+.++.+", "+..+.++.",
         ".+..+.++"},
    // HATCH_FILL: a square grid
    Tile{"++++++++", "+...+...", "+...+...", "+...+...", "++++++++", "+...+...", "+...+...",
         "+...+..."},
    // XHATCH_FILL: a diagonal cross
    Tile{"+......+", ".+....+.", "..+..+..", "...++...", "...++...", "..+..+..", ".+....+.",
         "+......+"},
    // INTERLEAVE_FILL: two-pixel checks
    Tile{"++..++..", "..++..++", "++..++..", "..++..++", "++..++..", "..++..++", "++..++..",
         "..++..++"},
    // WIDE_DOT_FILL: sparse dots
    Tile{"+.......", "........", "....+...", "........", "+.......", "........", "....+...",
         "........"},
    // CLOSE_DOT_FILL: dense dots
    Tile{"+...+...", "........", "..+...+.", "........", "+...+...", "........", "..+...+.",
         "........"},
};

TEST(FillPatternFacts, EachStyleIsItsPicture) {
  for (int style = EMPTY_FILL; style < USER_FILL; ++style) {
    start_surface(8, 8);
    setfillstyle(style, 2);
    bar(0, 0, 7, 7);
    const Tile& t = kStyles[style];
    EXPECT_EQ(surface_picture(), picture({t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]}))
        << "fill style " << style;
  }
}

TEST(FillPatternFacts, PatternsTileFromTheScreenOriginNotFromTheBarOrViewport) {
  for (int style = EMPTY_FILL; style < USER_FILL; ++style) {
    start_surface(24, 24);
    setviewport(3, 5, 20, 20, 1);
    setfillstyle(style, 2);
    bar(0, 0, 17, 15);  // screen 3..20 by 5..20: starts mid-tile on both axes
    std::string expected;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 24; ++x) {
        const bool in_bar = x >= 3 && x <= 20 && y >= 5 && y <= 20;
        expected += in_bar ? kStyles[style][y % 8][x % 8] : '.';
      }
      expected += '\n';
    }
    EXPECT_EQ(surface_picture(), expected) << "fill style " << style;
  }
}

}  // namespace
}  // namespace brix::gfx::test
