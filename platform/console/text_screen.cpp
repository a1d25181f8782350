#include "platform/console/text_screen.h"

#include <algorithm>

namespace brix::console {

void TextScreen::clear() {
  cells_.fill(' ');
  cursor_column_ = cursor_row_ = 0;
  ++serial_;
}

void TextScreen::line_feed() {
  cursor_column_ = 0;
  if (cursor_row_ + 1 < kRows) {
    ++cursor_row_;
    return;
  }
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), uint8_t{' '});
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
      do put(' ');
      while (cursor_column_ % 8 != 0);
      return;
    case '\a':
      return;
    default:
      break;
  }
  cells_[static_cast<size_t>(cursor_row_) * kColumns + cursor_column_] = c;
  if (++cursor_column_ == kColumns) line_feed();
}

void TextScreen::write(std::string_view text) {
  for (const char c : text) put(static_cast<uint8_t>(c));
  ++serial_;
}

std::string TextScreen::row_text(int row) const {
  std::string s(reinterpret_cast<const char*>(&cells_[static_cast<size_t>(row) * kColumns]),
                kColumns);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace brix::console
