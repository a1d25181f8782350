// The graphics screen as a grid of 8 x 8 cells, as the PC's BIOS wrote text in graphics modes:
// a cell is drawn in font 0's glyph with the attribute's foreground and background colours
// (colour numbers 0-15), straight onto the screen, whatever the viewport.
#pragma once

#include "platform/console/cell_grid.h"
#include "platform/graphics/state.h"

namespace brix::console {

class GraphicsCells final : public CellGrid {
 public:
  static constexpr int kCellSize = 8;

  // Cells of the surface as it is now; the cursor starts at the top left.
  explicit GraphicsCells(gfx::State& state) : state_(state) {}

  int columns() const override { return state_.surface.width / kCellSize; }
  int rows() const override { return state_.surface.height / kCellSize; }
  void put_cell(int column, int row, uint8_t character, uint8_t attribute) override;
  void fill(const CellRect& rect, uint8_t attribute) override;
  void scroll(const CellRect& rect, int lines, uint8_t attribute) override;
  bool cell_at(int, int, uint8_t&, uint8_t&) const override { return false; }
  int cursor_column() const override { return cursor_column_; }
  int cursor_row() const override { return cursor_row_; }
  void set_cursor(int column, int row) override;

 private:
  gfx::State& state_;
  int cursor_column_ = 0, cursor_row_ = 0;
};

}  // namespace brix::console
