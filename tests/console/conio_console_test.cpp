// The console's text output on a cell grid: cursor, window, wraps, scrolls and attributes.
#include "platform/console/conio_console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/conio/graphics_cells.h"
#include "platform/console/text_screen.h"
#include "platform/graphics/state.h"
#include "platform/graphics/text/font0_glyphs.h"
#include "tests/support/seams/fresh_graphics.h"

namespace {

using brix::console::ConioConsole;
using brix::console::TextScreen;

// A console on an 80 x 25 cell grid with no echo attached. The screen is declared before the
// console, so it is destroyed after the console that points to it.
class OnTextScreen : public ::testing::Test {
 protected:
  void SetUp() override { console.attach(&screen, nullptr); }
  // The cursor as gotoxy counts it: 1-based on the screen.
  std::pair<int, int> cursor() const {
    // The screen counts cells from 0, while go_to and set_window count from 1.
    return {screen.cursor_column() + 1, screen.cursor_row() + 1};
  }
  TextScreen screen;
  ConioConsole console;
};

TEST_F(OnTextScreen, ControlCharactersMoveAsTheOldConsoleDid) {
  console.write("abc\ndef");  // line feed alone: down a row, same column
  EXPECT_EQ(screen.row_text(0), "abc");
  EXPECT_EQ(screen.row_text(1), "   def");
  // X lands at the left edge, BS steps back onto it and Y replaces it. BEL leaves no cell behind,
  // and TAB is stored as a character in a cell of its own instead of moving to a tab stop, so Z is
  // in the third column and the cursor in the fourth.
  console.write("\rX\bY\a\tZ");  // CR to the left edge; BS steps back without erasing
  EXPECT_EQ(screen.row_text(1), "Y\tZdef");
  EXPECT_EQ(cursor(), std::make_pair(4, 2));
}

TEST_F(OnTextScreen, TextWrapsAndScrollsInsideTheWindowOnly) {
  console.write("outside");
  ASSERT_TRUE(console.set_window(11, 3, 15, 4));  // 5 columns, 2 rows
  EXPECT_EQ(cursor(), std::make_pair(11, 3));
  console.set_attribute(0x1E);
  // 12345 and 67890 fill the two rows; the scroll drops 12345 and moves 67890 up, which leaves the
  // lower row free for AB.
  console.write("1234567890AB");  // fills both rows, scrolls once, leaves AB on the last
  EXPECT_EQ(screen.row_text(0), "outside");
  EXPECT_EQ(screen.row_text(2), "          67890");
  EXPECT_EQ(screen.row_text(3), "          AB");
  EXPECT_EQ(screen.attribute_at(10, 3), 0x1E);
  EXPECT_EQ(screen.attribute_at(14, 3), 0x1E) << "the scrolled-in row takes the background";
  // Column 15, counted from 0, is the first one right of the window, so neither the text nor the
  // scroll may colour it.
  EXPECT_EQ(screen.attribute_at(15, 3), TextScreen::kNormalAttribute);
  // where_x and where_y count from the window's corner: after AB the cursor is in column 3 of row
  // 2, although it is at column 13 of row 4 on the screen.
  EXPECT_EQ(console.where_x(), 3);
  EXPECT_EQ(console.where_y(), 2);
}

TEST_F(OnTextScreen, GotoAndWindowRefuseWhatLiesOutside) {
  struct Case {
    int x, y;
    bool moves;
  };
  ASSERT_TRUE(console.set_window(1, 1, 80, 25));
  for (const Case c : {Case{1, 1, true}, Case{80, 25, true}, Case{0, 5, false}, Case{81, 1, false},
                       Case{5, 26, false}, Case{-3, -3, false}, Case{1 << 30, 1, false}}) {
    // Starts each case from a known place, so that a refused move can be seen to leave the cursor
    // where it was.
    ASSERT_TRUE(console.go_to(40, 12));
    EXPECT_EQ(console.go_to(c.x, c.y), c.moves) << c.x << "," << c.y;
    EXPECT_EQ(cursor(), c.moves ? std::make_pair(c.x, c.y) : std::make_pair(40, 12));
  }
  // Windows that start at 0, pass the 80 x 25 screen or have their edges in the wrong order.
  for (const auto& w :
       {std::array{0, 1, 10, 10}, std::array{1, 1, 81, 10}, std::array{10, 1, 9, 10},
        std::array{1, 10, 10, 9}, std::array{1, 1, 80, 26}}) {
    EXPECT_FALSE(console.set_window(w[0], w[1], w[2], w[3]));
  }
  // The window still spans the whole screen after the refusals; its edges are kept from 0, so
  // column 80 reads as 79.
  EXPECT_EQ(console.window().right, 79);
  ASSERT_TRUE(console.set_window(5, 5, 10, 10));
  EXPECT_FALSE(console.go_to(7, 1)) << "column 7 of a 6-column window";
  // Counted from the window's corner at 5,5, cell 6,6 is 10,10 on the screen, the last one inside.
  EXPECT_TRUE(console.go_to(6, 6));
  EXPECT_EQ(cursor(), std::make_pair(10, 10));
}

TEST_F(OnTextScreen, ClearingAndLineEditingKeepToTheWindow) {
  // Fills each of six rows with 20 copies of its own number, so a moved piece shows which row it
  // came from.
  for (int row = 1; row <= 6; ++row) {
    console.go_to(1, row);
    console.write(std::string(20, static_cast<char>('0' + row)));
  }
  // Columns 3 to 8 of rows 2 to 5. The two digits on the left and the twelve on the right of each
  // row must outlast every edit below.
  ASSERT_TRUE(console.set_window(3, 2, 8, 5));
  console.set_attribute(0x40);
  console.go_to(2, 2);
  console.delete_line();  // row 3 goes, rows 4-5 move up, row 5 blank
  EXPECT_EQ(screen.row_text(2), "33444444333333333333");
  EXPECT_EQ(screen.row_text(3), "44555555444444444444");
  EXPECT_EQ(screen.row_text(4), "55      555555555555");
  EXPECT_EQ(screen.attribute_at(4, 4), 0x40);
  // The cursor is still on window row 2, so the 4s and 5s move back down and the blank row from
  // the deletion drops out at the window's bottom.
  console.insert_line();
  EXPECT_EQ(screen.row_text(2), "33      333333333333");
  EXPECT_EQ(screen.row_text(3), "44444444444444444444");
  // Window column 4 is screen column 6, so three cells up to column 8 are cleared and the cursor
  // stays put.
  console.go_to(4, 1);
  console.clear_to_line_end();
  EXPECT_EQ(screen.row_text(1), "22222   222222222222");
  EXPECT_EQ(cursor(), std::make_pair(6, 2));
  console.clear_window();
  EXPECT_EQ(screen.row_text(1), "22      222222222222");
  EXPECT_EQ(screen.row_text(5), "66666666666666666666");
  EXPECT_EQ(cursor(), std::make_pair(3, 2));
}

TEST(OnGraphicsScreen, CellsAreFontZeroGlyphsInTheAttributeColours) {
  brix::test::fresh_screen(64, 20);  // 8 x 2 whole cells; the last 4 rows are no cell
  brix::gfx::State& s = brix::gfx::state();
  brix::console::GraphicsCells cells(s);
  ASSERT_EQ(cells.columns(), 8);
  ASSERT_EQ(cells.rows(), 2);
  ConioConsole console;
  console.attach(&cells, nullptr);
  console.set_attribute(0x1E);  // yellow on blue
  const uint32_t before = s.content_serial;
  console.go_to(2, 2);
  // Cell 2,2 covers the pixels from 8,8 to 15,15.
  console.put('A');
  EXPECT_NE(s.content_serial, before);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // The highest bit of a glyph row is its leftmost pixel. Attribute 0x1E splits into ink 14
      // and background 1.
      const bool ink = brix::gfx::kFont0Glyphs8['A'][y] & (0x80 >> x);
      ASSERT_EQ(s.surface.row(8 + y)[8 + x], ink ? 14 : 1) << x << "," << y;
    }
  EXPECT_EQ(s.surface.row(7)[8], 0);
  console.write("\n");  // off the bottom: the screen moves up by a cell row
  // The glyph's top line has moved from pixel row 8 to row 0; x 9 is its second pixel, which is
  // bit 0x40.
  EXPECT_EQ(s.surface.row(0)[8 + 1], brix::gfx::kFont0Glyphs8['A'][0] & 0x40 ? 14 : 1);
  EXPECT_EQ(s.surface.row(8)[9], 1) << "the new bottom row in the background";
  EXPECT_EQ(s.surface.row(16)[9], 0) << "rows below the last cell stay";
}

}  // namespace
