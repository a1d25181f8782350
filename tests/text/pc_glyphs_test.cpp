// The PC character set in font 0 (8x8) and on the text screen (8x16), glyph by glyph: a few
// glyphs pinned as pictures, the box-drawing and block characters by their shape, and every
// code against the character the PC code page gives it, found in the console fonts through
// the fonts' own Unicode table or the C library's code page tables.
#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/font/pc_code_page.h"
#include "platform/console/font/psf_file.h"
#include "platform/console/vga_font.h"
#include "platform/graphics/text/font0_glyphs.h"

namespace {

using brix::console::pc_code_point;

// A glyph of either set: 8 columns, `height` rows.
struct Glyph {
  const uint8_t* rows;
  int height;
  bool at(int x, int y) const { return (rows[y] >> (7 - x)) & 1; }
  std::string picture() const {
    std::string out;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < 8; ++x) out += at(x, y) ? '#' : '.';
      out += '\n';
    }
    return out;
  }
};

const brix::console::VgaFont& vga() {
  static const brix::console::VgaFont font;
  return font;
}

struct GlyphSet {
  const char* name;
  Glyph (*glyph)(int code);
};
const GlyphSet kSets[] = {
    {"font 0",
     [](int code) {
       return Glyph{brix::gfx::kFont0Glyphs8[code], 8};
     }},
    {"text screen",
     [](int code) {
       return Glyph{vga().glyph(static_cast<uint8_t>(code)).data(), 16};
     }},
};

std::string picture(std::initializer_list<const char*> rows) {
  std::string out;
  for (const char* r : rows) out += std::string(r) + "\n";
  return out;
}

TEST(PcGlyphs, PinnedPictures) {
  const struct {
    int set, code;
    const char* what;
    std::string expected;
  } cases[] = {
      {0, 0x10, "right-pointing triangle",
       picture({"#.......", "###.....", "#####...", "#######.", "#####...", "###.....", "#.......",
                "........"})},
      {0, 0xC9, "double-line corner, down and right",
       picture({"........", "........", "..######", "..##....", "..##.###", "..##.##.", "..##.##.",
                "..##.##."})},
      {0, 0xE3, "pi",
       picture({"........", "........", "#######.", ".##.##..", ".##.##..", ".##.##..", ".##.##..",
                "........"})},
      {0, 0xB1, "medium shade",
       picture({".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#",
                "#.#.#.#."})},
      {1, 0xBB, "double-line corner, down and left",
       picture({"........", "........", "........", "........", "........", "#######.", ".....##.",
                "####.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##.", "..##.##.",
                "..##.##.", "..##.##."})},
      {1, 0xE3, "pi",
       picture({"........", "........", "........", "........", "#######.", ".##.##..", ".##.##..",
                ".##.##..", ".##.##..", ".##.##..", ".##.##..", ".##.##..", "........", "........",
                "........", "........"})},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kSets[c.set].glyph(c.code).picture(), c.expected)
        << kSets[c.set].name << ": " << c.what;
}

TEST(PcGlyphs, OnlyTheBlankCodesAreBlankAndNoTwoGlyphsAreAlike) {
  for (const GlyphSet& set : kSets) {
    std::map<std::string, int> seen;
    for (int code = 0; code < 256; ++code) {
      const std::string pic = set.glyph(code).picture();
      const bool blank = pic.find('#') == std::string::npos;
      EXPECT_EQ(blank, code == 0 || code == 32 || code == 255) << set.name << " code " << code;
      if (blank) continue;
      const auto [it, fresh] = seen.emplace(pic, code);
      EXPECT_TRUE(fresh) << set.name << ": codes " << it->second << " and " << code
                         << " look alike";
    }
  }
}

// How a box-drawing glyph meets one edge of its cell: the number of separate lines that reach it
// (0 none, 1 single, 2 double).
int lines_at_edge(const Glyph& g, char edge) {
  const int n = edge == 'U' || edge == 'D' ? 8 : g.height;
  int runs = 0;
  bool in_run = false;
  for (int i = 0; i < n; ++i) {
    const bool lit = edge == 'U'   ? g.at(i, 0)
                     : edge == 'D' ? g.at(i, g.height - 1)
                     : edge == 'L' ? g.at(0, i)
                                   : g.at(7, i);
    runs += lit && !in_run;
    in_run = lit;
  }
  return runs;
}

// The lines of each box-drawing code at its top, bottom, left and right edge, from the names of
// the characters (BOX DRAWINGS DOWN SINGLE AND LEFT DOUBLE: "0121" for up, down, left, right).
const std::map<int, const char*> kBoxArms = {
    {0xB3, "1100"}, {0xB4, "1110"}, {0xB5, "1120"}, {0xB6, "2210"}, {0xB7, "0210"}, {0xB8, "0120"},
    {0xB9, "2220"}, {0xBA, "2200"}, {0xBB, "0220"}, {0xBC, "2020"}, {0xBD, "2010"}, {0xBE, "1020"},
    {0xBF, "0110"}, {0xC0, "1001"}, {0xC1, "1011"}, {0xC2, "0111"}, {0xC3, "1101"}, {0xC4, "0011"},
    {0xC5, "1111"}, {0xC6, "1102"}, {0xC7, "2201"}, {0xC8, "2002"}, {0xC9, "0202"}, {0xCA, "2022"},
    {0xCB, "0222"}, {0xCC, "2202"}, {0xCD, "0022"}, {0xCE, "2222"}, {0xCF, "1022"}, {0xD0, "2011"},
    {0xD1, "0122"}, {0xD2, "0211"}, {0xD3, "2001"}, {0xD4, "1002"}, {0xD5, "0102"}, {0xD6, "0201"},
    {0xD7, "2211"}, {0xD8, "1122"}, {0xD9, "1010"}, {0xDA, "0101"},
};

TEST(PcGlyphs, BoxDrawingLinesReachTheEdgesTheirNamesSay) {
  for (const GlyphSet& set : kSets)
    for (const auto& [code, arms] : kBoxArms) {
      const Glyph g = set.glyph(code);
      std::string got;
      for (char edge : {'U', 'D', 'L', 'R'}) got += static_cast<char>('0' + lines_at_edge(g, edge));
      EXPECT_EQ(got, arms) << set.name << " code " << std::hex << code << "\n" << g.picture();
    }
}

// The rows of a glyph that are fully lit, as a mask; every other row must be empty.
std::optional<uint32_t> full_rows(const Glyph& g) {
  uint32_t mask = 0;
  for (int y = 0; y < g.height; ++y) {
    if (g.rows[y] == 0xFF)
      mask |= 1u << y;
    else if (g.rows[y] != 0)
      return std::nullopt;
  }
  return mask;
}

// The upper and lower half blocks split the cell where its horizontal lines run: the PC's
// 8x16 font splits at row 7, not 8, so the split may lie a row above the middle.
TEST(PcGlyphs, BlocksFillTheirPartOfTheCellAndShadesTheirShare) {
  for (const GlyphSet& set : kSets) {
    SCOPED_TRACE(set.name);
    const int h = set.glyph(0xDB).height;
    const uint32_t all = (1u << h) - 1;
    EXPECT_EQ(full_rows(set.glyph(0xDB)), all) << "full block";
    const auto upper = full_rows(set.glyph(0xDF)), lower = full_rows(set.glyph(0xDC));
    ASSERT_TRUE(upper && lower) << "half blocks have partly lit rows";
    EXPECT_EQ(*upper | *lower, all);
    EXPECT_EQ(*upper & *lower, 0u);
    const int split = std::popcount(*upper);
    EXPECT_EQ(*upper, (1u << split) - 1) << "the upper half starts at the top";
    EXPECT_TRUE(split == h / 2 || split == h / 2 - 1) << split;
    for (const auto& [code, left] : {std::pair{0xDD, true}, {0xDE, false}})
      for (int y = 0; y < h; ++y)
        EXPECT_EQ(set.glyph(code).rows[y], left ? 0xF0 : 0x0F) << "code " << code << " row " << y;
    for (const auto& [code, quarters] : {std::pair{0xB0, 1}, {0xB1, 2}, {0xB2, 3}}) {
      const Glyph g = set.glyph(code);
      int lit = 0;
      for (int y = 0; y < g.height; ++y) lit += std::popcount(g.rows[y]);
      EXPECT_EQ(lit * 4, 8 * g.height * quarters) << "shade " << std::hex << code;
    }
  }
}

brix::console::PsfFont read_font(const char* path) {
  std::string error;
  auto font = brix::console::read_psf_file(path, &error);
  if (!font) ADD_FAILURE() << error << " (scripts/setup.sh installs console-data)";
  return font ? *font : brix::console::PsfFont{};
}

TEST(PcGlyphs, TheTextScreenShowsTheCharacterOfEachCodeAsItsFontsTableSays) {
  const auto font = read_font(BRIX_PC_FONT_8X16);
  ASSERT_EQ(font.height, 16);
  for (int code = 1; code < 256; ++code) {
    const char32_t ch = pc_code_point(static_cast<uint8_t>(code));
    const auto it = font.glyph_of.find(ch);
    ASSERT_NE(it, font.glyph_of.end()) << "code " << code;
    EXPECT_EQ(
        std::memcmp(font.glyph(it->second), vga().glyph(static_cast<uint8_t>(code)).data(), 16), 0)
        << "code " << code;
  }
}

// The code of a character in a single-byte code page of the C library, if it has it.
std::optional<uint8_t> encode(const char* charset, char32_t ch) {
  iconv_t cd = iconv_open(charset, "UTF-32LE");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in[4] = {static_cast<char>(ch & 0xFF), static_cast<char>((ch >> 8) & 0xFF),
                static_cast<char>((ch >> 16) & 0xFF), 0};
  char out[4];
  char *ip = in, *op = out;
  size_t il = sizeof in, ol = sizeof out;
  const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && ol == 3;
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return static_cast<uint8_t>(out[0]);
}

// Font 0 comes from PC-ordered fonts of code pages 865 and 850, which have no Unicode table:
// each code's character is looked up in those code pages and the glyph there compared.
TEST(PcGlyphs, Font0ShowsTheCharacterOfEachCodeAsTheCodePagesSay) {
  const struct {
    const char* charset;
    brix::console::PsfFont font;
  } sources[] = {{"IBM865", read_font(BRIX_PC_FONT_8X8)},
                 {"IBM850", read_font(BRIX_PC_FONT_8X8_SECOND)}};
  for (int code = 0x20; code < 0xFF; ++code) {
    if (code == 0x7F) continue;  // the house: the code pages have the control code there
    const char32_t ch = pc_code_point(static_cast<uint8_t>(code));
    bool found = false;
    for (const auto& s : sources) {
      const auto at = encode(s.charset, ch);
      if (!at || s.font.glyph_count < 256) continue;
      EXPECT_EQ(std::memcmp(s.font.glyph(*at), brix::gfx::kFont0Glyphs8[code], 8), 0)
          << "code " << std::hex << code << " is " << s.charset << " code " << int{*at};
      found = true;
      break;
    }
    EXPECT_TRUE(found) << "no code page has the character of code " << std::hex << code;
  }
}

}  // namespace
