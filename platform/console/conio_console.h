// The text output of conio on a cell grid: the text window, the current attribute, and the
// cursor moves, wraps and scrolls of the old console. Window coordinates are 1-based, as the
// calls take them; the grid's cursor is the console's cursor.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console/cell_grid.h"
#include "platform/console/console_echo.h"

namespace brix::console {

class ConioConsole {
 public:
  static constexpr uint8_t kNormalAttribute = 0x07;

  // Writes to `grid` from now on, copying to `echo` (may be null); the window becomes the whole
  // grid. Both must outlive their use.
  void attach(CellGrid* grid, ConsoleEcho* echo);
  CellGrid* grid() const { return grid_; }

  // putch: a character at the cursor; BEL sounds nothing, BS steps back, CR returns to the
  // window's left edge, LF moves down a row in the same column; the window scrolls up past its
  // bottom row, and text wraps at its right edge.
  void put(uint8_t c);
  void write(std::string_view text);
  // clrscr, clreol, delline, insline, in the current attribute's background.
  void clear_window();
  void clear_to_line_end();
  void delete_line();
  void insert_line();
  // gotoxy: false (and nothing moves) outside the window.
  bool go_to(int x, int y);
  int where_x() const;
  int where_y() const;
  // window: screen cells, 1-based and inclusive; false (nothing changes) unless it lies on the
  // grid with left <= right and top <= bottom. The cursor goes to the window's top left.
  bool set_window(int left, int top, int right, int bottom);
  const CellRect& window() const { return window_; }
  uint8_t attribute() const { return attribute_; }
  void set_attribute(uint8_t attribute) { attribute_ = attribute; }
  // The BIOS's own ways in, in screen cells and ignoring the window: a cell written where the
  // cursor does not go, and the cursor put anywhere on the grid (false, nothing done, off it).
  bool write_cell(int column, int row, uint8_t character, uint8_t attribute);
  bool place_cursor(int column, int row);
  // The BIOS teletype: a character at the cursor in `attribute`, over the whole screen whatever
  // the window; BEL sounds nothing, BS steps back, CR goes to column 0, LF down a row; text wraps
  // at the right edge and the screen scrolls up past the bottom row, blank in colour 0.
  void teletype(uint8_t c, uint8_t attribute);
  // The end of a console call: the echo shows everything.
  void flush();

 private:
  // False for a grid too small for one cell (a tiny graphics screen): every call does nothing.
  bool has_cells() const;
  // The cursor, kept inside the window.
  void cursor_into_window(int& column, int& row) const;
  void line_feed(int& row);
  void moved(int column, int row);

  CellGrid* grid_ = nullptr;
  ConsoleEcho* echo_ = nullptr;
  CellRect window_;
  uint8_t attribute_ = kNormalAttribute;
};

}  // namespace brix::console
