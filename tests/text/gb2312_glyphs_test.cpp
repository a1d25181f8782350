// Font 0's GB2312 cells: every character has ink; lines, arrows and shapes fill the cell the
// way full-width fonts draw them, so box-drawing lines join their neighbours; other narrow
// symbols sit in the middle of their cell; unassigned codes show a mark.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/graphics/text/font0_glyphs.h"

namespace {

using namespace brix::gfx;

// Columns holding ink in a 16x16 cell, as a 16-bit mask (bit 15 leftmost).
unsigned ink_columns(const unsigned char* cell) {
  unsigned cols = 0;
  for (int r = 0; r < 16; ++r) cols |= static_cast<unsigned>(cell[2 * r] << 8 | cell[2 * r + 1]);
  return cols;
}

bool gb2312_assigned(int lead, int trail, char32_t* cp) {
  iconv_t cd = iconv_open("UTF-32LE", "GB2312");
  char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  char out[8];
  char *ip = in, *op = out;
  size_t il = 2, ol = sizeof out;
  const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && ol == 4;
  iconv_close(cd);
  if (ok)
    *cp = static_cast<char32_t>(static_cast<uint8_t>(out[0]) | static_cast<uint8_t>(out[1]) << 8 |
                                static_cast<uint8_t>(out[2]) << 16);
  return ok;
}

TEST(Gb2312Glyphs, EveryAssignedGb2312CharacterHasInk) {
  int assigned = 0;
  for (int lead = kGbLeadFirst; lead <= kGbLeadLast; ++lead)
    for (int trail = kGbTrailFirst; trail <= kGbTrailLast; ++trail) {
      char32_t cp = 0;
      if (!gb2312_assigned(lead, trail, &cp)) continue;
      ++assigned;
      const unsigned cols =
          ink_columns(gb2312_glyph(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)));
      if (cp == 0x3000) {
        EXPECT_EQ(cols, 0u);  // the ideographic space
        continue;
      }
      EXPECT_NE(cols, 0u) << std::hex << lead << trail;
    }
  EXPECT_EQ(assigned, 7445);
}

TEST(Gb2312Glyphs, NarrowSymbolsAreCentred) {
  // currency sign, section sign and degree sign are 8 pixels wide in unifont
  for (auto [lead, trail] : {std::pair{0xA1, 0xE8}, {0xA1, 0xEC}, {0xA1, 0xE3}}) {
    const unsigned cols =
        ink_columns(gb2312_glyph(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)));
    EXPECT_NE(cols, 0u);
    EXPECT_EQ(cols & 0xF00Fu, 0u) << std::hex << lead << trail << " columns " << cols;
  }
}

bool lit(const unsigned char* cell, int x, int y) {
  return (cell[2 * y + x / 8] >> (7 - x % 8)) & 1;
}

// The edges of the cell a box-drawing character's lines reach, as "UDLR" with '-' for none.
std::string edges_reached(const unsigned char* cell) {
  std::string out = "----";
  for (int i = 0; i < 16; ++i) {
    if (lit(cell, i, 0)) out[0] = 'U';
    if (lit(cell, i, 15)) out[1] = 'D';
    if (lit(cell, 0, i)) out[2] = 'L';
    if (lit(cell, 15, i)) out[3] = 'R';
  }
  return out;
}

// Row 9 holds U+2500-U+254B in order from A9A4. Which edges each one's lines reach, from the
// code chart: light and heavy forms in runs of the same shape. The dashed lines U+2504-U+250B
// have gaps by design and are left out.
TEST(Gb2312Glyphs, BoxDrawingLinesReachTheCellEdgesTheyPointTo) {
  const struct {
    char32_t first, last;
    const char* edges;
  } runs[] = {{0x2500, 0x2501, "--LR"}, {0x2502, 0x2503, "UD--"}, {0x250C, 0x250F, "-D-R"},
              {0x2510, 0x2513, "-DL-"}, {0x2514, 0x2517, "U--R"}, {0x2518, 0x251B, "U-L-"},
              {0x251C, 0x2523, "UD-R"}, {0x2524, 0x252B, "UDL-"}, {0x252C, 0x2533, "-DLR"},
              {0x2534, 0x253B, "U-LR"}, {0x253C, 0x254B, "UDLR"}};
  for (const auto& run : runs)
    for (char32_t cp = run.first; cp <= run.last; ++cp) {
      const auto trail = static_cast<uint8_t>(0xA4 + (cp - 0x2500));
      EXPECT_EQ(edges_reached(gb2312_glyph(0xA9, trail)), run.edges)
          << std::hex << static_cast<uint32_t>(cp);
    }
}

// Lines drawn from several characters run on without a gap: the box-drawing line "──", the
// dash "――" and the arrow after a line "─→" (on the line's row, its tip a pixel short of the
// cell's end), each two cells wide.
TEST(Gb2312Glyphs, LinesJoinAcrossCells) {
  const struct {
    const char* text;
    int length;  // lit columns from the left edge
  } cases[] = {{"\xA9\xA4\xA9\xA4", 32}, {"\xA1\xAA\xA1\xAA", 32}, {"\xA9\xA4\xA1\xFA", 31}};
  for (const auto& c : cases) {
    const auto* p = reinterpret_cast<const unsigned char*>(c.text);
    const unsigned char* first = gb2312_glyph(p[0], p[1]);
    const unsigned char* second = gb2312_glyph(p[2], p[3]);
    bool joined = false;
    for (int y = 0; y < 16 && !joined; ++y) {
      int run = 0;
      while (run < 32 && lit(run < 16 ? first : second, run % 16, y)) ++run;
      joined = run == c.length && (run == 32 || !lit(second, run % 16, y));
    }
    EXPECT_TRUE(joined) << std::hex << int{p[0]} << int{p[1]} << " " << int{p[2]} << int{p[3]};
  }
}

// Circles, squares, diamonds, triangles and stars, outlined and filled, are as large as the
// cell: 13 to 15 of its columns and rows, leaving the last for the space between characters.
TEST(Gb2312Glyphs, GeometricShapesFillTheCell) {
  for (uint8_t trail : {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xEE, 0xEF}) {
    const unsigned char* cell = gb2312_glyph(0xA1, trail);
    int x0 = 16, x1 = -1, y0 = 16, y1 = -1;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (lit(cell, x, y)) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    EXPECT_GE(x1 - x0 + 1, 13) << std::hex << int{trail};
    EXPECT_GE(y1 - y0 + 1, 13) << std::hex << int{trail};
    EXPECT_LE(x1, 14) << std::hex << int{trail};
    EXPECT_LE(y1, 14) << std::hex << int{trail};
  }
}

// Opening quotes lean on the text after them, closing quotes on the text before.
TEST(Gb2312Glyphs, QuotesSitBesideTheirText) {
  for (auto [trail, right_half] :
       {std::pair{0xAE, true}, {0xAF, false}, {0xB0, true}, {0xB1, false}}) {
    const unsigned cols = ink_columns(gb2312_glyph(0xA1, static_cast<uint8_t>(trail)));
    EXPECT_NE(cols, 0u);
    EXPECT_EQ(cols & (right_half ? 0xFF00u : 0x00FFu), 0u) << std::hex << trail;
  }
}

TEST(Gb2312Glyphs, UnassignedCodesShowAMark) {
  // 0xAA 0xA1 lies in an unassigned row
  EXPECT_NE(ink_columns(gb2312_glyph(0xAA, 0xA1)), 0u);
}

}  // namespace
