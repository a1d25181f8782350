// conio's calls on the headless display: the text screen and standard output in text mode,
// the graphics screen's cells in graphics, keys with echo, and hostile arguments.
#include <conio.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "platform/display/display.h"
#include "platform/graphics/state.h"
#include "platform/graphics/text/font0_glyphs.h"
#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/headless.h"

namespace {

namespace gfx = brix::gfx;
using brix::display::active;

// Text mode as a program starts in: no graphics yet, keys from a script.
void start_in_text_mode(const char* keys = "") {
  // Graphics are reset and a new scripted display installed first, so that normvideo and textmode
  // act on this test's screen and not on one left by an earlier test.
  brix::test::reset_graphics();
  brix::test::use_headless(keys);
  normvideo();
  textmode(C80);
}

// Graphics of the given size, as initgraph leaves it.
void start_in_graphics(int width, int height, const char* keys = "") {
  brix::test::use_headless(keys);
  brix::test::fresh_screen(width, height);
  // No initgraph runs here, so the observer has to be told by hand that graphics began.
  gfx::observer()->graphics_entered(0);
  normvideo();
}

TEST(ConioText, ColouredTextLandsInItsCellsAndItsBytesOnStandardOutput) {
  start_in_text_mode();
  ::testing::internal::CaptureStdout();
  textcolor(YELLOW);
  textbackground(BLUE);
  gotoxy(3, 2);
  const int n = cprintf("Score %d", 7);
  putch('!');
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Score 7!");
  EXPECT_EQ(n, 7);
  // The screen object counts columns and rows from 0, while gotoxy counts from 1: gotoxy(3, 2) is
  // column 2 of row 1, which leaves two blanks before the text.
  const auto& screen = active().text_screen();
  EXPECT_EQ(screen.row_text(1), "  Score 7!");
  // Background 1 in the high four bits and foreground 14 in the low four make 0x1E. The cell to
  // the left was never written and keeps 0x07.
  EXPECT_EQ(screen.attribute_at(2, 1), 0x1E);
  EXPECT_EQ(screen.attribute_at(1, 1), 0x07);
  EXPECT_EQ(wherex(), 11);
  EXPECT_EQ(wherey(), 2);
}

TEST(ConioText, AttributeCallsSetTheirBits) {
  start_in_text_mode();
  struct Case {
    void (*call)();
    int expected;
  };
  textattr(0x12);
  // The cases build on each other, so their order matters. From 0x12, light red (0x0C) with blink
  // (0x80) keeps background 1 and gives 0x9C; background 15 is cut to 7, giving 0xFC. lowvideo
  // then clears bit 0x08 and highvideo sets it again. INT_MIN has no low bits set, so colour and
  // blink become 0, leaving 0x70, and textattr keeps the low byte of 0x1234.
  const Case cases[] = {
      {[] { textcolor(LIGHTRED + BLINK); }, 0x9C},
      {[] { textbackground(WHITE); }, 0xFC},  // background loses the bright bit
      {[] { lowvideo(); }, 0xF4},
      {[] { highvideo(); }, 0xFC},
      {[] { textcolor(INT_MIN); }, 0x70},
      {[] { normvideo(); }, 0x07},
      {[] { textattr(0x1234); }, 0x34},
  };
  text_info info{};
  for (const Case& c : cases) {
    c.call();
    gettextinfo(&info);
    EXPECT_EQ(info.attribute, c.expected);
  }
  EXPECT_EQ(info.normattr, 0x07);
}

TEST(ConioText, WindowInfoAndTextmode) {
  start_in_text_mode();
  // The window's edges are screen positions, but the cursor is reported relative to the window:
  // 4,3 here is column 13, row 7 of the screen.
  window(10, 5, 30, 8);
  gotoxy(4, 3);
  text_info info{};
  gettextinfo(&info);
  EXPECT_EQ(info.winleft, 10);
  EXPECT_EQ(info.wintop, 5);
  EXPECT_EQ(info.winright, 30);
  EXPECT_EQ(info.winbottom, 8);
  EXPECT_EQ(info.curx, 4);
  EXPECT_EQ(info.cury, 3);
  EXPECT_EQ(info.screenwidth, 80);
  EXPECT_EQ(info.screenheight, 25);
  // A changed colour and a small window are in force, so the checks below show that textmode
  // resets both.
  textattr(0x4F);
  textmode(C80);
  gettextinfo(&info);
  EXPECT_EQ(info.winleft, 1);
  EXPECT_EQ(info.winbottom, 25);
  EXPECT_EQ(info.attribute, 0x07);
  EXPECT_EQ(wherex(), 1);
}

TEST(ConioGraphics, TextIsDrawnInEightByEightCellsAndNotPrinted) {
  start_in_graphics(640, 480);
  gfx::State& s = gfx::state();
  setviewport(100, 100, 200, 200, 1);  // the BIOS's text ignores the viewport
  ::testing::internal::CaptureStdout();
  textcolor(WHITE);
  // Column 79 starts at pixel 78 * 8 = 624 and row 60 at 59 * 8 = 472, well outside the viewport
  // set above.
  gotoxy(79, 60);  // the last row of 80 x 60 cells
  putch('A');
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  // Compares each of the 64 pixels, so stray ink counts as a fault as much as missing ink. Bit
  // 0x80 of a glyph row is its leftmost pixel.
  const auto cell_shows_a = [&](int left, int top) {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (s.surface.row(top + y)[left + x] !=
            ((gfx::kFont0Glyphs8['A'][y] & (0x80 >> x)) ? 15 : 0))
          return false;
    return true;
  };
  EXPECT_TRUE(cell_shows_a(624, 472));
  putch('B');  // the last cell: the text wraps and the screen scrolls up a row of cells
  // One row of cells is 8 pixels, so the A moves from 472 to 464.
  EXPECT_TRUE(cell_shows_a(624, 464));
  EXPECT_EQ(wherex(), 1);
  EXPECT_EQ(wherey(), 60);

  gotoxy(5, 5);
  gfx::observer()->graphics_entered(0);  // a mode is entered again: the cursor goes home
  EXPECT_EQ(wherex(), 1);
  EXPECT_EQ(wherey(), 1);
}

// A menu box saved, drawn over and put back; blocks moved over themselves; bad blocks refused.
TEST(ConioText, BlocksOfCellsAreSavedPutBackAndMoved) {
  start_in_text_mode();
  ::testing::internal::CaptureStdout();
  const auto& screen = active().text_screen();
  window(10, 5, 30, 10);  // the blocks ignore the window
  textattr(0x1E);
  // gotoxy is relative to the window, so ABC lands at screen columns 10 to 12 of row 5, where
  // gettext looks for it.
  gotoxy(1, 1);
  cputs("ABC");
  // Two rows of three cells, each stored as a character byte followed by an attribute byte.
  unsigned char saved[2 * 3 * 2];
  EXPECT_EQ(gettext(10, 5, 12, 6, saved), 1);
  const unsigned char expected[] = {'A', 0x1E, 'B', 0x1E, 'C', 0x1E,
                                    ' ', 0x07, ' ', 0x07, ' ', 0x07};
  EXPECT_EQ(std::string(saved, saved + 12), std::string(expected, expected + 12));

  EXPECT_EQ(puttext(1, 1, 3, 2, saved), 1);
  EXPECT_EQ(screen.row_text(0), "ABC");
  EXPECT_EQ(screen.attribute_at(1, 0), 0x1E);
  // Copying cell by cell from the left would read cells already overwritten and give AAAA.
  EXPECT_EQ(movetext(1, 1, 3, 1, 2, 1), 1) << "to the right over itself";
  EXPECT_EQ(screen.row_text(0), "AABC");
  // Here copying from the right would go wrong, giving CCCC. The two moves together need a copy
  // that is correct in either direction.
  EXPECT_EQ(movetext(2, 1, 4, 1, 1, 1), 1) << "to the left over itself";
  EXPECT_EQ(screen.row_text(0), "ABCC");
  // Four cells starting at column 77 end exactly at column 80; the refused move from 78 below
  // would need column 81.
  EXPECT_EQ(movetext(1, 1, 4, 1, 77, 25), 1) << "to the last cells";
  EXPECT_EQ(screen.row_text(24), std::string(76, ' ') + "ABCC");

  // In order: a left edge of 0, a right edge past 80, a bottom edge past 25, right before left,
  // and bottom before top.
  const struct {
    int left, top, right, bottom;
  } refused[] = {{0, 1, 3, 1}, {1, 1, 81, 1}, {1, 1, 3, 26}, {3, 1, 1, 1}, {1, 2, 1, 1}};
  for (const auto& r : refused) {
    EXPECT_EQ(gettext(r.left, r.top, r.right, r.bottom, saved), 0) << r.left << "," << r.right;
    EXPECT_EQ(puttext(r.left, r.top, r.right, r.bottom, saved), 0) << r.left << "," << r.right;
    EXPECT_EQ(movetext(r.left, r.top, r.right, r.bottom, 1, 1), 0) << r.left << "," << r.right;
  }
  EXPECT_EQ(movetext(1, 1, 4, 1, 78, 1), 0) << "a destination past the edge";
  // Adding the block's width to INT_MAX would overflow, so the range check must not depend on that
  // sum.
  EXPECT_EQ(movetext(1, 1, 4, 1, INT_MAX, INT_MAX), 0) << "a destination at the end of int";
  EXPECT_EQ(gettext(INT_MIN, INT_MIN, INT_MAX, INT_MAX, saved), 0);
  EXPECT_EQ(gettext(1, 1, 1, 1, nullptr), 0);
  EXPECT_EQ(puttext(1, 1, 1, 1, nullptr), 0);
  EXPECT_EQ(screen.row_text(0), "ABCC") << "nothing refused changed the screen";
  ::testing::internal::GetCapturedStdout();
}

TEST(ConioGraphics, BlocksReadAsBlanksAndAreDrawnInCells) {
  start_in_graphics(640, 480);
  // Filled with 1 beforehand, so the blanks and attributes found below must have been written by
  // gettext.
  unsigned char cells[4] = {1, 1, 1, 1};
  EXPECT_EQ(gettext(1, 1, 2, 1, cells), 1);
  EXPECT_EQ(std::string(cells, cells + 4), std::string(" \x07 \x07"));
  const unsigned char block[] = {0xDB, 0x0E};  // a full block in yellow
  EXPECT_EQ(puttext(80, 60, 80, 60, const_cast<unsigned char*>(block)), 1);
  const gfx::Surface& screen = gfx::state().surface;
  // Cell 80,60 covers pixels 632 to 639 across and 472 to 479 down; its first and last pixels are
  // checked.
  EXPECT_EQ(screen.row(472)[632], YELLOW);
  EXPECT_EQ(screen.row(479)[639], YELLOW);
  EXPECT_EQ(puttext(81, 60, 81, 60, const_cast<unsigned char*>(block)), 0) << "80 x 60 cells";
}

TEST(ConioKeys, GetcheEchoesAndUngetchGivesOneKeyBack) {
  // The escape sequence at the end stands for the Up arrow, which is read back as 0 and then 72.
  start_in_text_mode("xy\x1b[A");
  EXPECT_EQ(getche(), 'x');
  EXPECT_EQ(active().text_screen().row_text(0), "x");
  EXPECT_EQ(ungetch('q'), 'q');
  EXPECT_EQ(ungetch('r'), EOF) << "one key waits there at a time";
  EXPECT_TRUE(kbhit());
  // The key put back comes before the script's remaining y.
  EXPECT_EQ(getch(), 'q');
  // EOF is refused and takes no place, so the next getch goes on with the script.
  EXPECT_EQ(ungetch(EOF), EOF);
  EXPECT_EQ(getch(), 'y');
  EXPECT_EQ(getche(), 0);  // an extended key: nothing echoed
  EXPECT_EQ(getch(), 72);
  EXPECT_EQ(active().text_screen().row_text(0), "x");
}

TEST(ConioKeys, CgetsEditsALineWithinItsLimit) {
  // BS removes the b, then c, d and e bring the line to its limit of 4, so f and g are dropped.
  start_in_text_mode("ab\bcdefg\r");
  char buffer[2 + 5 + 1];
  // The limit goes in the first byte and cgets reports the length in the second; the text follows
  // from buffer + 2.
  buffer[0] = 4;
  ::testing::internal::CaptureStdout();
  const char* text = cgets(buffer);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(text, buffer + 2);
  EXPECT_STREQ(text, "acde");
  EXPECT_EQ(buffer[1], 4);
  EXPECT_EQ(active().text_screen().row_text(0), "acde");
}

TEST(ConioKeys, CscanfReadsAnEchoedLineAndEndOfInputEndsIt) {
  start_in_text_mode("12 ab\r34");
  ::testing::internal::CaptureStdout();
  int number = 0;
  char word[8] = {};
  EXPECT_EQ(cscanf("%d %7s", &number, word), 2);
  EXPECT_EQ(number, 12);
  EXPECT_STREQ(word, "ab");
  EXPECT_EQ(cscanf("%d", &number), 1) << "the input ends: ESC ends the line";
  EXPECT_EQ(number, 34);
  ::testing::internal::GetCapturedStdout();
}

TEST(ConioHostile, NullPointersAndExtremeArgumentsAreHarmless) {
  for (const bool graphics : {false, true}) {
    if (graphics) {
      start_in_graphics(4, 4);  // not one whole cell
    } else {
      start_in_text_mode();
    }
    ::testing::internal::CaptureStdout();
    // The results are checked after the capture ends, because gtest prints its failures to
    // standard output too.
    const int results[] = {cputs(nullptr), cprintf(nullptr), cscanf(nullptr),
                           console_printf(nullptr)};
    const char* line = cgets(nullptr);
    gettextinfo(nullptr);
    for (const int v : {INT_MIN, -1, 0, 1 << 20, INT_MAX}) {
      gotoxy(v, v);
      window(v, v, v, v);
      // One valid corner with one extreme corner reaches cases that four equal values cannot.
      window(1, 1, v, v);
      textcolor(v);
      textbackground(v);
      textattr(v);
      _setcursortype(v);
      textmode(v);
      putch(v);
    }
    cputs("\r\n\b\a\t text \xFF");
    clrscr();
    clreol();
    delline();
    insline();
    const int x = wherex(), y = wherey();
    ::testing::internal::GetCapturedStdout();
    for (const int r : results) EXPECT_EQ(r, EOF);
    EXPECT_EQ(line, nullptr);
    // Whatever the calls above did, the cursor must still be at a valid position counted from 1.
    EXPECT_GE(x, 1);
    EXPECT_GE(y, 1);
  }
}

}  // namespace
