#include "platform/console/conio_console.h"

#include <algorithm>

namespace brix::console {

void ConioConsole::attach(CellGrid* grid, ConsoleEcho* echo) {
  grid_ = grid;
  echo_ = echo;
  window_ = grid != nullptr ? CellRect{0, 0, grid->columns() - 1, grid->rows() - 1} : CellRect{};
}

void ConioConsole::cursor_into_window(int& column, int& row) const {
  column = std::clamp(grid_->cursor_column(), window_.left, window_.right);
  row = std::clamp(grid_->cursor_row(), window_.top, window_.bottom);
}

void ConioConsole::moved(int column, int row) {
  grid_->set_cursor(column, row);
  if (echo_ != nullptr) echo_->cursor(column, row);
}

void ConioConsole::line_feed(int& row) {
  if (row < window_.bottom) {
    ++row;
    return;
  }
  grid_->scroll(window_, 1, attribute_);
  if (echo_ != nullptr) echo_->repaint(*grid_, window_);
}

void ConioConsole::put(uint8_t c) {
  if (!has_cells()) return;
  if (echo_ != nullptr) echo_->raw(c);
  int column = 0, row = 0;
  cursor_into_window(column, row);
  switch (c) {
    case '\a':
      break;
    case '\b':
      if (column > window_.left) --column;
      break;
    case '\r':
      column = window_.left;
      break;
    case '\n':
      line_feed(row);
      break;
    default:
      grid_->put_cell(column, row, c, attribute_);
      if (echo_ != nullptr) echo_->cell(column, row, c, attribute_);
      if (++column > window_.right) {
        column = window_.left;
        line_feed(row);
      } else {
        grid_->set_cursor(column, row);
        return;  // the echo followed the cell on its own
      }
      break;
  }
  moved(column, row);
}

void ConioConsole::write(std::string_view text) {
  for (const char c : text) put(static_cast<uint8_t>(c));
}

void ConioConsole::clear_window() {
  if (!has_cells()) return;
  grid_->fill(window_, attribute_);
  if (echo_ != nullptr) echo_->repaint(*grid_, window_);
  moved(window_.left, window_.top);
}

void ConioConsole::clear_to_line_end() {
  if (!has_cells()) return;
  int column = 0, row = 0;
  cursor_into_window(column, row);
  const CellRect rest{column, row, window_.right, row};
  grid_->fill(rest, attribute_);
  if (echo_ != nullptr) echo_->repaint(*grid_, rest);
  moved(column, row);
}

void ConioConsole::delete_line() {
  if (!has_cells()) return;
  int column = 0, row = 0;
  cursor_into_window(column, row);
  const CellRect below{window_.left, row, window_.right, window_.bottom};
  grid_->scroll(below, 1, attribute_);
  if (echo_ != nullptr) echo_->repaint(*grid_, below);
  moved(column, row);
}

void ConioConsole::insert_line() {
  if (!has_cells()) return;
  int column = 0, row = 0;
  cursor_into_window(column, row);
  const CellRect below{window_.left, row, window_.right, window_.bottom};
  grid_->scroll(below, -1, attribute_);
  if (echo_ != nullptr) echo_->repaint(*grid_, below);
  moved(column, row);
}

bool ConioConsole::go_to(int x, int y) {
  if (!has_cells()) return false;
  if (x < 1 || y < 1 || x - 1 > window_.right - window_.left ||
      y - 1 > window_.bottom - window_.top)
    return false;
  moved(window_.left + x - 1, window_.top + y - 1);
  return true;
}

bool ConioConsole::has_cells() const {
  return grid_ != nullptr && grid_->columns() > 0 && grid_->rows() > 0;
}

int ConioConsole::where_x() const {
  if (!has_cells()) return 1;
  int column = 0, row = 0;
  cursor_into_window(column, row);
  return column - window_.left + 1;
}

int ConioConsole::where_y() const {
  if (!has_cells()) return 1;
  int column = 0, row = 0;
  cursor_into_window(column, row);
  return row - window_.top + 1;
}

bool ConioConsole::set_window(int left, int top, int right, int bottom) {
  if (grid_ == nullptr || left < 1 || top < 1 || left > right || top > bottom ||
      right > grid_->columns() || bottom > grid_->rows())
    return false;
  window_ = CellRect{left - 1, top - 1, right - 1, bottom - 1};
  moved(window_.left, window_.top);
  return true;
}

bool ConioConsole::write_cell(int column, int row, uint8_t character, uint8_t attribute) {
  if (!has_cells() || column < 0 || row < 0 || column >= grid_->columns() || row >= grid_->rows())
    return false;
  grid_->put_cell(column, row, character, attribute);
  if (echo_ != nullptr) {
    echo_->cell(column, row, character, attribute);
    echo_->cursor(grid_->cursor_column(), grid_->cursor_row());
  }
  return true;
}

void ConioConsole::teletype(uint8_t c, uint8_t attribute) {
  if (!has_cells()) return;
  const CellRect screen{0, 0, grid_->columns() - 1, grid_->rows() - 1};
  int column = std::clamp(grid_->cursor_column(), 0, screen.right);
  int row = std::clamp(grid_->cursor_row(), 0, screen.bottom);
  bool new_line = c == '\n';
  switch (c) {
    case '\a':
    case '\n':
      break;
    case '\b':
      if (column > 0) --column;
      break;
    case '\r':
      column = 0;
      break;
    default:
      grid_->put_cell(column, row, c, attribute);
      if (echo_ != nullptr) echo_->cell(column, row, c, attribute);
      if (++column > screen.right) {
        column = 0;
        new_line = true;
      }
      break;
  }
  if (new_line && row < screen.bottom) {
    ++row;
  } else if (new_line) {
    grid_->scroll(screen, 1, 0x00);
    if (echo_ != nullptr) echo_->repaint(*grid_, screen);
  }
  moved(column, row);
}

bool ConioConsole::place_cursor(int column, int row) {
  if (!has_cells() || column < 0 || row < 0 || column >= grid_->columns() || row >= grid_->rows())
    return false;
  moved(column, row);
  return true;
}

void ConioConsole::flush() {
  if (echo_ != nullptr) echo_->flush();
}

}  // namespace brix::console
