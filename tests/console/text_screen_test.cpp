/*
 * Checks the plain 80 x 25 text screen through its rows, cursor and serial number. Text written to
 * it wraps, scrolls and obeys control characters, and a line feed also returns to the left edge.
 */
#include "platform/console/text_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using brix::console::TextScreen;

TEST(TextScreen, LinesAndCursorFollowTheControlCharacters) {
  TextScreen s;
  s.write("Now you are in text mode.\n\nPress any key to go back to graphics...");
  EXPECT_EQ(s.row_text(0), "Now you are in text mode.");
  EXPECT_EQ(s.row_text(1), "");
  EXPECT_EQ(s.row_text(2), "Press any key to go back to graphics...");
  EXPECT_EQ(s.cursor_row(), 2);
  EXPECT_EQ(s.cursor_column(), 39);

  // C replaces B, then the tab blanks columns 2 to 7, wiping old text, and D lands in column 8.
  s.write("\rAB\bC\tD");
  EXPECT_EQ(s.row_text(2).substr(0, 10), "AC      D ");
  EXPECT_EQ(s.cursor_column(), 9);
}

TEST(TextScreen, LongLinesWrapAndTheBottomScrolls) {
  TextScreen s;
  s.write(std::string(85, 'x'));
  EXPECT_EQ(s.row_text(0), std::string(80, 'x'));
  EXPECT_EQ(s.row_text(1), "xxxxx");
  for (int i = 0; i < 30; ++i) s.write("line " + std::to_string(i) + "\n");
  EXPECT_EQ(s.row_text(23), "line 29");
  EXPECT_EQ(s.row_text(24), "");
  EXPECT_EQ(s.row_text(0), "line 6");
  EXPECT_EQ(s.cursor_row(), 24);
}

TEST(TextScreen, ClearBlanksAndHomes) {
  TextScreen s;
  const uint32_t before = s.serial();
  s.write("abc\ndef");
  EXPECT_NE(s.serial(), before);
  s.clear();
  EXPECT_EQ(s.row_text(0), "");
  EXPECT_EQ(s.row_text(1), "");
  EXPECT_EQ(s.cursor_column(), 0);
  EXPECT_EQ(s.cursor_row(), 0);
}

}  // namespace
