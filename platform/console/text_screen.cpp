/*
 * Keeps characters and attributes in two parallel arrays, addressed alike through index(). Text
 * goes from write to put byte by byte, and line_feed scrolls at the last row; the cell calls
 * change the arrays directly. Columns, rows and rectangles must lie inside the grid, since index()
 * is plain arithmetic.
 */
#include "platform/console/text_screen.h"

#include <algorithm>

namespace brix::console {

void TextScreen::clear() {
  cells_.fill(' ');
  attributes_.fill(kNormalAttribute);
  cursor_column_ = cursor_row_ = 0;
  ++serial_;
}

void TextScreen::line_feed() {
  cursor_column_ = 0;
  if (cursor_row_ + 1 < kRows) {
    ++cursor_row_;
    return;
  }
  // The cursor stays on the last row and the text moves up; the new bottom row takes the normal
  // attribute.
  scroll(CellRect{0, 0, kColumns - 1, kRows - 1}, 1, kNormalAttribute);
}

void TextScreen::put(uint8_t c) {
  switch (c) {
    case '\n':
      line_feed();
      return;
    case '\r':
      cursor_column_ = 0;
      return;
    case '\b':
      if (cursor_column_ > 0) --cursor_column_;
      return;
    case '\t':
      // Blanks up to the next multiple of 8; from column 79 the wrap to column 0 ends the loop.
      do put(' ');
      while (cursor_column_ % 8 != 0);
      return;
    case '\a':
      return;
    default:
      break;
  }
  cells_[index(cursor_column_, cursor_row_)] = c;
  // Wraps as soon as column 79 is filled, so a line feed after a full row leaves an empty one.
  if (++cursor_column_ == kColumns) line_feed();
}

void TextScreen::write(std::string_view text) {
  for (const char c : text) put(static_cast<uint8_t>(c));
  ++serial_;
}

std::string TextScreen::row_text(int row) const {
  std::string s(reinterpret_cast<const char*>(&cells_[index(0, row)]), kColumns);
  // An all-blank row gives npos, and npos + 1 is 0, so everything is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

void TextScreen::set_cursor_visible(bool visible) {
  cursor_visible_ = visible;
  ++serial_;
}

void TextScreen::put_cell(int column, int row, uint8_t character, uint8_t attribute) {
  cells_[index(column, row)] = character;
  attributes_[index(column, row)] = attribute;
  ++serial_;
}

void TextScreen::fill(const CellRect& rect, uint8_t attribute) {
  for (int row = rect.top; row <= rect.bottom; ++row) {
    std::fill_n(&cells_[index(rect.left, row)], rect.right - rect.left + 1, uint8_t{' '});
    std::fill_n(&attributes_[index(rect.left, row)], rect.right - rect.left + 1, attribute);
  }
  ++serial_;
}

void TextScreen::scroll(const CellRect& rect, int lines, uint8_t attribute) {
  const int height = rect.bottom - rect.top + 1;
  const int width = rect.right - rect.left + 1;
  if (lines >= height || -lines >= height) {
    fill(rect, attribute);
    return;
  }
  auto move_row = [&](int from, int to) {
    std::copy_n(&cells_[index(rect.left, from)], width, &cells_[index(rect.left, to)]);
    std::copy_n(&attributes_[index(rect.left, from)], width, &attributes_[index(rect.left, to)]);
  };
  if (lines > 0) {
    // Top row first, so each row is copied before it is overwritten; scrolling down starts at the
    // bottom for the same reason.
    for (int row = rect.top; row + lines <= rect.bottom; ++row) move_row(row + lines, row);
    fill(CellRect{rect.left, rect.bottom - lines + 1, rect.right, rect.bottom}, attribute);
  } else if (lines < 0) {
    for (int row = rect.bottom; row + lines >= rect.top; --row) move_row(row + lines, row);
    // With top 5 and lines -2, rows 5 and 6 are blanked.
    fill(CellRect{rect.left, rect.top, rect.right, rect.top - lines - 1}, attribute);
  }
  ++serial_;
}

void TextScreen::set_cursor(int column, int row) {
  cursor_column_ = column;
  cursor_row_ = row;
  ++serial_;
}

}  // namespace brix::console
