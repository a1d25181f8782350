// Where text lands: the justifications in both directions, the turn of vertical text,
// clipping, the current position, and strings that are not well formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

#include <graphics.h>
#include "tests/text/text_test_support.h"

namespace {

using brix::gfx::ClipRect;
using brix::gfx::state;
using brix::test::ink_box;
using brix::test::ink_count;

// Full block, space, full block: the ink spans the text box exactly. (Two blocks in a row
// would be a GB2312 pair.)
constexpr const char* kBlocks = "\xDB \xDB";

class TextPlacement : public ::testing::Test {
 protected:
  void SetUp() override { brix::test::fresh_screen(96, 96); }
  static void expect_box(const ClipRect& b, int x0, int y0, int x1, int y1, const char* what) {
    EXPECT_EQ(b.x0, x0) << what;
    EXPECT_EQ(b.y0, y0) << what;
    EXPECT_EQ(b.x1, x1) << what;
    EXPECT_EQ(b.y1, y1) << what;
  }
};

TEST_F(TextPlacement, Font0BoxForEveryJustification) {
  // The line at (40, 50): 24 x 8 horizontally, 8 x 24 vertically (reading upward).
  const struct {
    int dir, h, v;
    int x0, y0;  // expected top-left of the ink
  } cases[] = {
      {HORIZ_DIR, LEFT_TEXT, TOP_TEXT, 40, 50},     {HORIZ_DIR, CENTER_TEXT, TOP_TEXT, 28, 50},
      {HORIZ_DIR, RIGHT_TEXT, TOP_TEXT, 17, 50},    {HORIZ_DIR, LEFT_TEXT, CENTER_TEXT, 40, 46},
      {HORIZ_DIR, LEFT_TEXT, BOTTOM_TEXT, 40, 43},  {VERT_DIR, LEFT_TEXT, BOTTOM_TEXT, 40, 27},
      {VERT_DIR, CENTER_TEXT, BOTTOM_TEXT, 36, 27}, {VERT_DIR, RIGHT_TEXT, BOTTOM_TEXT, 33, 27},
      {VERT_DIR, LEFT_TEXT, CENTER_TEXT, 40, 39},   {VERT_DIR, LEFT_TEXT, TOP_TEXT, 40, 50},
  };
  for (const auto& c : cases) {
    brix::test::fresh_screen(96, 96);
    settextstyle(DEFAULT_FONT, c.dir, 1);
    settextjustify(c.h, c.v);
    outtextxy(40, 50, kBlocks);
    const int w = c.dir == HORIZ_DIR ? 24 : 8, h = c.dir == HORIZ_DIR ? 8 : 24;
    const std::string what =
        "dir " + std::to_string(c.dir) + " just " + std::to_string(c.h) + "," + std::to_string(c.v);
    expect_box(ink_box(), c.x0, c.y0, c.x0 + w - 1, c.y0 + h - 1, what.c_str());
  }
}

TEST_F(TextPlacement, ChineseLinesJustifyByTheir16PixelHeight) {
  // "你" and a block: the line is 16 high, the 8-high block sits on its bottom line.
  const char* line = "\xC4\xE3\xDB";
  const struct { int v, top; } cases[] = {{TOP_TEXT, 30}, {CENTER_TEXT, 22}, {BOTTOM_TEXT, 15}};
  for (const auto& c : cases) {
    brix::test::fresh_screen(96, 96);
    settextjustify(LEFT_TEXT, c.v);
    outtextxy(10, 30, line);
    const ClipRect b = ink_box();
    EXPECT_GE(b.y0, c.top) << c.v;
    EXPECT_LE(b.y1, c.top + 15) << c.v;
    EXPECT_EQ(state().surface.row(c.top + 15)[26 + 3], 255) << "block on the bottom line";
    EXPECT_EQ(state().surface.row(c.top + 7)[26 + 3], 0) << "nothing above the block";
  }
}

// A program of the classic drivers writes the PC set: box corners, edges and shade blocks
// side by side are characters of their own, not the GB2312 pair their bytes would make.
TEST(ClassicDriverText, HighBytesInARowAreCharactersOfThePcSet) {
  const char* const texts[] = {"\xC9\xCD\xCD\xBB", "\xDB\xDB\xB0\xB1", "\xC4\xE3"};
  for (const char* text : texts) {
    brix::test::reset_graphics();
    int driver = DETECT, mode;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
    outtextxy(0, 0, text);
    std::vector<uint8_t> together;
    for (int y = 0; y < 16; y++)
      together.insert(together.end(), state().surface.row(y), state().surface.row(y) + 32);
    EXPECT_EQ(textwidth(text), 32 * static_cast<int>(std::strlen(text)) / 4) << text;
    cleardevice();
    for (int i = 0; text[i] != 0; i++) {
      const char one[2] = {text[i], 0};
      outtextxy(8 * i, 0, one);
    }
    std::vector<uint8_t> apart;
    for (int y = 0; y < 16; y++)
      apart.insert(apart.end(), state().surface.row(y), state().surface.row(y) + 32);
    EXPECT_EQ(together, apart) << "each byte its own 8 x 8 glyph: " << text;
    closegraph();
  }
}

TEST_F(TextPlacement, VerticalFont0IsTheHorizontalGlyphTurnedLeft) {
  settextjustify(LEFT_TEXT, TOP_TEXT);
  for (const char* text : {"F", "\xC4\xE3"}) {
    brix::test::fresh_screen(96, 96);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    outtextxy(0, 0, text);
    const int n = textwidth(text);
    std::vector<uint8_t> flat(static_cast<size_t>(n * n));
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) flat[static_cast<size_t>(y * n + x)] = state().surface.row(y)[x];
    brix::test::fresh_screen(96, 96);
    settextstyle(DEFAULT_FONT, VERT_DIR, 1);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    outtextxy(0, 0, text);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)  // (x, y) of the flat glyph goes to (y, n - 1 - x)
        ASSERT_EQ(state().surface.row(n - 1 - x)[y], flat[static_cast<size_t>(y * n + x)])
            << text << " at " << x << "," << y;
  }
}

TEST_F(TextPlacement, StrokedBaselineAndCapitalsMeetTheReferencePoint) {
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
  const int caps = 16, tw = textwidth("H");  // TRIP's capitals at the design size
  // Bottom: the baseline on y; centre: the middle of the capitals; top: their top on y.
  const struct {
    int h, v;
    const char* text;
  } cases[] = {
      {LEFT_TEXT, BOTTOM_TEXT, "H"}, {CENTER_TEXT, CENTER_TEXT, "H"}, {RIGHT_TEXT, TOP_TEXT, "H"}};
  for (const auto& c : cases) {
    brix::test::fresh_screen(96, 96);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    settextjustify(c.h, c.v);
    outtextxy(48, 48, c.text);
    const ClipRect b = ink_box();
    const int bottom = c.v == BOTTOM_TEXT ? 48 : c.v == TOP_TEXT ? 48 + caps : 48 + caps / 2;
    EXPECT_EQ(b.y1, bottom) << c.h << c.v;
    EXPECT_EQ(b.y0, bottom - caps) << c.h << c.v;
    const int pen = c.h == LEFT_TEXT ? 48 : c.h == RIGHT_TEXT ? 48 - tw : 48 - tw / 2;
    EXPECT_GE(b.x0, pen);
    EXPECT_LE(b.x1, pen + tw);
  }
  // turned: the capitals' top faces left, the baseline column is x for RightText
  brix::test::fresh_screen(96, 96);
  settextstyle(TRIPLEX_FONT, VERT_DIR, 4);
  settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
  outtextxy(48, 60, "H");
  const ClipRect b = ink_box();
  EXPECT_EQ(b.x1, 48);
  EXPECT_EQ(b.x0, 48 - caps);
  EXPECT_LE(b.y1, 60);
  EXPECT_GE(b.y0, 60 - tw);
}

TEST_F(TextPlacement, OuttextAdvancesOnlyHorizontalLeftText) {
  const struct {
    int dir, h, advance;
  } cases[] = {{HORIZ_DIR, LEFT_TEXT, 24}, {HORIZ_DIR, CENTER_TEXT, 0}, {VERT_DIR, LEFT_TEXT, 0}};
  for (const auto& c : cases) {
    brix::test::fresh_screen(96, 96);
    settextstyle(DEFAULT_FONT, c.dir, 1);
    settextjustify(c.h, TOP_TEXT);
    state().cp_x = 5;
    state().cp_y = 7;
    outtext(
        "\xC4\xE3"
        "A");
    EXPECT_EQ(state().cp_x, 5 + c.advance);
    EXPECT_EQ(state().cp_y, 7);
  }
}

// Font 0 draws a glyph whole when its lit dots fit the clip, even where blank dots of its cell
// fall outside, and leaves it out whole otherwise. The glyphs, from their pictures: the
// double-line corner (0xC9) lights columns 2-7 and rows 2-7 of its cell (25 dots); pi (0xE3)
// columns 0-6 and rows 2-6 (23 dots); the white square (A1F5) columns and rows 1-13 of its
// 16 x 16 cell (48 dots), which turned upward lights screen columns 1-13 and rows 2-14.
TEST_F(TextPlacement, Font0DrawsAGlyphWheneverItsInkFits) {
  constexpr const char* kCorner = "\xC9";
  constexpr const char* kPi = "\xE3";
  constexpr const char* kSquare = "\xA1\xF5";
  const struct {
    const char* what;
    const char* text;
    int dir, x, y;  // cell's top left (horizontal) or bottom left (vertical), on the screen
    long dots;      // expected: all of the glyph's or none
  } cases[] = {
      {"8x8 inside", kCorner, HORIZ_DIR, 20, 20, 25},
      {"8x8 blank columns past the left edge", kCorner, HORIZ_DIR, 8, 20, 25},
      {"8x8 ink past the left edge", kCorner, HORIZ_DIR, 7, 20, 0},
      {"8x8 blank rows past the top edge", kCorner, HORIZ_DIR, 20, 8, 25},
      {"8x8 ink past the top edge", kCorner, HORIZ_DIR, 20, 7, 0},
      {"8x8 blank column past the right edge", kPi, HORIZ_DIR, 34, 20, 23},
      {"8x8 ink past the right edge", kPi, HORIZ_DIR, 35, 20, 0},
      {"8x8 blank row past the bottom edge", kPi, HORIZ_DIR, 20, 34, 23},
      {"8x8 ink past the bottom edge", kPi, HORIZ_DIR, 20, 35, 0},
      {"16x16 inside", kSquare, HORIZ_DIR, 15, 15, 48},
      {"16x16 blank column past the left edge", kSquare, HORIZ_DIR, 9, 15, 48},
      {"16x16 ink past the left edge", kSquare, HORIZ_DIR, 8, 15, 0},
      {"16x16 blank columns past the right edge", kSquare, HORIZ_DIR, 27, 15, 48},
      {"16x16 ink past the right edge", kSquare, HORIZ_DIR, 28, 15, 0},
      {"16x16 blank row past the top edge", kSquare, HORIZ_DIR, 15, 9, 48},
      {"16x16 ink past the top edge", kSquare, HORIZ_DIR, 15, 8, 0},
      {"16x16 blank rows past the bottom edge", kSquare, HORIZ_DIR, 15, 27, 48},
      {"16x16 ink past the bottom edge", kSquare, HORIZ_DIR, 15, 28, 0},
      {"16x16 upward, blank column past the left edge", kSquare, VERT_DIR, 9, 30, 48},
      {"16x16 upward, ink past the left edge", kSquare, VERT_DIR, 8, 30, 0},
      {"16x16 upward, blank columns past the right edge", kSquare, VERT_DIR, 27, 30, 48},
      {"16x16 upward, ink past the right edge", kSquare, VERT_DIR, 28, 30, 0},
      {"16x16 upward, blank rows past the top edge", kSquare, VERT_DIR, 15, 23, 48},
      {"16x16 upward, ink past the top edge", kSquare, VERT_DIR, 15, 22, 0},
      {"16x16 upward, blank row past the bottom edge", kSquare, VERT_DIR, 15, 41, 48},
      {"16x16 upward, ink past the bottom edge", kSquare, VERT_DIR, 15, 42, 0},
  };
  for (const auto& c : cases) {
    brix::test::fresh_screen(96, 96);
    brix::test::set_view(10, 10, 40, 40);
    settextstyle(DEFAULT_FONT, c.dir, 1);
    settextjustify(LEFT_TEXT, c.dir == HORIZ_DIR ? TOP_TEXT : BOTTOM_TEXT);
    outtextxy(c.x - 10, c.y - 10, c.text);
    EXPECT_EQ(ink_count(), c.dots) << c.what;
  }
  // In a line, each glyph by its own ink ("\xC9\xE3" would be a GB2312 pair: a space between).
  brix::test::fresh_screen(96, 96);
  brix::test::set_view(10, 10, 40, 40);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(9, 10, "\xC9 \xE3");  // pi's last lit column one past the right edge
  EXPECT_EQ(ink_count(), 25);
  outtextxy(-8, 20, "\xC9 \xE3");  // the corner's ink left of the left edge
  EXPECT_EQ(ink_count(), 25 + 23);
}

TEST_F(TextPlacement, StrokedGlyphsAreClippedPixelByPixel) {
  brix::test::set_view(10, 10, 40, 40);
  settextstyle(GOTHIC_FONT, HORIZ_DIR, 10);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  outtextxy(15, 15, "W\xC4\xE3");
  const ClipRect b = ink_box();
  EXPECT_GT(ink_count(), 50);
  EXPECT_GE(b.x0, 10);
  EXPECT_GE(b.y0, 10);
  EXPECT_LE(b.x1, 40);
  EXPECT_LE(b.y1, 40);
}

// Stroked glyphs are kept as dots once drawn: drawing again elsewhere, after other sizes and
// directions, and partly clipped, must give the same dots moved.
TEST_F(TextPlacement, KeptGlyphsDrawTheSameDotsAnywhere) {
  const auto snapshot = [] { return state().surface.pixels; };
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 5);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(10, 10, "Ag&");
  const auto first = snapshot();
  const ClipRect box = ink_box();
  brix::test::fresh_screen(96, 96);
  for (int size : {1, 5, 10})
    for (int dir : {HORIZ_DIR, VERT_DIR}) {
      settextstyle(TRIPLEX_FONT, dir, size);
      outtextxy(40, 40, "Ag&");
    }
  std::fill(state().surface.pixels.begin(), state().surface.pixels.end(), 0);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 5);
  outtextxy(13, 20, "Ag&");
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x)
      ASSERT_EQ(state().surface.row(y + 10)[x + 3], first[static_cast<size_t>(y * 96 + x)]);
  std::fill(state().surface.pixels.begin(), state().surface.pixels.end(), 0);
  brix::test::set_view(0, 0, 95, box.y0 + 14);  // cuts the line through its middle
  outtextxy(13, 20, "Ag&");
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      const uint8_t want = y + 10 <= box.y0 + 14 ? first[static_cast<size_t>(y * 96 + x)] : 0;
      ASSERT_EQ(state().surface.row(y + 10)[x + 3], want);
    }
}

TEST_F(TextPlacement, TextInTheCurrentColourAndCounted) {
  state().color = 7;
  const uint32_t serial = state().content_serial;
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
  outtextxy(2, 2, "Ok\xC4\xE3");
  EXPECT_GT(state().content_serial, serial);
  for (uint8_t p : state().surface.pixels) ASSERT_TRUE(p == 0 || p == 7);
}

TEST_F(TextPlacement, FarOutsideDrawsNothing) {
  const std::string line(2000, 'W');
  for (int font : {DEFAULT_FONT, TRIPLEX_FONT})
    for (int dir : {HORIZ_DIR, VERT_DIR})
      for (auto [x, y, h, v] : {std::tuple{100000, 10, LEFT_TEXT, TOP_TEXT},
                                {10, 100000, LEFT_TEXT, TOP_TEXT},
                                {-100000, 10, RIGHT_TEXT, TOP_TEXT},
                                {INT_MAX, INT_MAX, LEFT_TEXT, TOP_TEXT},
                                {INT_MIN, INT_MIN, RIGHT_TEXT, BOTTOM_TEXT}}) {
        settextstyle(font, dir, 10);
        settextjustify(h, v);
        outtextxy(x, y, line.c_str());
      }
  EXPECT_EQ(ink_count(), 0);
}

// Bytes at exactly the end of a heap block, so a read past the terminator is caught. In font
// 0 every byte is 8 dots wide, a pair's two bytes included; a stroked font gives bytes it has
// no glyph for no room, and a lead byte without its trail is such a byte.
TEST_F(TextPlacement, MalformedStringsDrawWhatIsThere) {
  const struct {
    const char* text;
    const char* stroked_like;  // the same width in a stroked font
  } cases[] = {{"\xB0", ""}, {"\xB0\x41", "A"}, {"\x80\x9F\xA0", ""}, {"\xF7", ""}, {"A\xA1", "A"}};
  std::vector<std::vector<char>> texts;
  for (const auto& c : cases) texts.emplace_back(c.text, c.text + std::strlen(c.text) + 1);
  std::mt19937 rng(7);
  std::vector<char> random(10001);
  for (size_t i = 0; i + 1 < random.size(); ++i) random[i] = static_cast<char>(1 + rng() % 255);
  random.back() = 0;
  texts.push_back(random);
  for (int font : {DEFAULT_FONT, SMALL_FONT})
    for (int dir : {HORIZ_DIR, VERT_DIR})
      for (size_t i = 0; i < texts.size(); ++i) {
        const char* t = texts[i].data();
        brix::test::fresh_screen(96, 96);
        settextstyle(font, dir, 1);
        settextjustify(LEFT_TEXT, TOP_TEXT);
        outtextxy(0, 0, t);
        outtext(t);
        if (font == DEFAULT_FONT) {
          EXPECT_EQ(textwidth(t), 8 * static_cast<int>(std::strlen(t))) << i;
        } else if (i < std::size(cases)) {
          EXPECT_EQ(textwidth(t), textwidth(cases[i].stroked_like)) << i;
        }
      }
  // a lone lead draws its own 8x8 glyph
  brix::test::fresh_screen(96, 96);
  outtextxy(0, 0, "\xB0");
  EXPECT_LE(ink_box().x1, 7);
  EXPECT_GT(ink_count(), 0);
}

}  // namespace
