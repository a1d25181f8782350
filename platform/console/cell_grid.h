// A screen of character cells with a cursor, as the console's text output sees it: the 80 x 25
// text screen, or the graphics screen in 8 x 8 cells. Each cell holds a PC character and an
// attribute: foreground colour in bits 0-3, background in bits 4-6, blink in bit 7.
#pragma once

#include <cstdint>

namespace brix::console {

// Inclusive cell edges, 0-based; callers keep them inside the grid.
struct CellRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

class CellGrid {
 public:
  virtual ~CellGrid() = default;

  virtual int columns() const = 0;
  virtual int rows() const = 0;
  // Writes one cell; the position is inside the grid.
  virtual void put_cell(int column, int row, uint8_t character, uint8_t attribute) = 0;
  // Blanks the rectangle in the attribute's colours.
  virtual void fill(const CellRect& rect, uint8_t attribute) = 0;
  // Moves the rectangle's rows up by `lines` (down when negative); rows that come free are blank.
  virtual void scroll(const CellRect& rect, int lines, uint8_t attribute) = 0;

  // Reads a cell back; false where the grid cannot (the graphics screen keeps no characters).
  virtual bool cell_at(int column, int row, uint8_t& character, uint8_t& attribute) const = 0;

  virtual int cursor_column() const = 0;
  virtual int cursor_row() const = 0;
  // The position is inside the grid.
  virtual void set_cursor(int column, int row) = 0;
};

}  // namespace brix::console
