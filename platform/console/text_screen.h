// The 80 x 25 text screen shown while graphics is left for text mode: characters of the PC set,
// a cursor, and the console's control characters (line feed, carriage return, backspace, tab).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brix::console {

class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  TextScreen() { clear(); }

  // Blanks the screen and homes the cursor.
  void clear();
  // Writes text at the cursor; a line feed also returns the carriage, as DOS text output does,
  // and the screen scrolls up past the last row.
  void write(std::string_view text);

  uint8_t at(int column, int row) const {
    return cells_[static_cast<size_t>(row) * kColumns + column];
  }
  // One row without its trailing blanks.
  std::string row_text(int row) const;
  int cursor_column() const { return cursor_column_; }
  int cursor_row() const { return cursor_row_; }
  // Bumped on every change, so a display redraws only when needed.
  uint32_t serial() const { return serial_; }

 private:
  void put(uint8_t c);
  void line_feed();

  std::array<uint8_t, kColumns * kRows> cells_{};
  int cursor_column_ = 0;
  int cursor_row_ = 0;
  uint32_t serial_ = 0;
};

}  // namespace brix::console
