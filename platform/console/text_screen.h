// The 80 x 25 text screen of text mode: characters of the PC set with their attributes, a
// cursor, and the teletype output of standard output's text (line feed, carriage return,
// backspace, tab). The console's conio calls draw on it as a cell grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console/cell_grid.h"

namespace brix::console {

class TextScreen final : public CellGrid {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  // Light grey on black, the attribute of a blank screen.
  static constexpr uint8_t kNormalAttribute = 0x07;

  TextScreen() { clear(); }

  // Blanks the screen in the normal attribute and homes the cursor.
  void clear();
  // Writes text at the cursor as standard output does: a line feed also returns the carriage,
  // cells keep their attributes, and the screen scrolls up past the last row.
  void write(std::string_view text);

  uint8_t at(int column, int row) const { return cells_[index(column, row)]; }
  uint8_t attribute_at(int column, int row) const { return attributes_[index(column, row)]; }
  // One row without its trailing blanks.
  std::string row_text(int row) const;
  // Bumped on every change, so a display redraws only when needed.
  uint32_t serial() const { return serial_; }
  // Whether the cursor is drawn (the console can hide it).
  bool cursor_visible() const { return cursor_visible_; }
  void set_cursor_visible(bool visible);

  int columns() const override { return kColumns; }
  int rows() const override { return kRows; }
  void put_cell(int column, int row, uint8_t character, uint8_t attribute) override;
  void fill(const CellRect& rect, uint8_t attribute) override;
  void scroll(const CellRect& rect, int lines, uint8_t attribute) override;
  bool cell_at(int column, int row, uint8_t& character, uint8_t& attribute) const override {
    character = at(column, row);
    attribute = attribute_at(column, row);
    return true;
  }
  int cursor_column() const override { return cursor_column_; }
  int cursor_row() const override { return cursor_row_; }
  void set_cursor(int column, int row) override;

 private:
  static size_t index(int column, int row) { return static_cast<size_t>(row) * kColumns + column; }
  void put(uint8_t c);
  void line_feed();

  std::array<uint8_t, kColumns * kRows> cells_{};
  std::array<uint8_t, kColumns * kRows> attributes_{};
  int cursor_column_ = 0;
  int cursor_row_ = 0;
  bool cursor_visible_ = true;
  uint32_t serial_ = 0;
};

}  // namespace brix::console
