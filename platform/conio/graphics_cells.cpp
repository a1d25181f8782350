/*
 * Draws text cells as pixels on the graphics surface, one byte per pixel, keeping no record of the
 * characters. Cells count from 0 and rectangles include their right and bottom edges; callers must
 * keep both within the surface. Drawing raises the content serial, while moving the cursor only
 * stores its place.
 */
#include "platform/conio/graphics_cells.h"

#include <cstring>

#include "platform/graphics/text/font0_glyphs.h"

namespace brix::console {
namespace {

uint8_t ink(uint8_t attribute) {
  return attribute & 0x0F;
}
// Bit 7 is left out: 0x9E gives paper 1 with ink 14.
uint8_t paper(uint8_t attribute) {
  return (attribute >> 4) & 0x07;
}

}  // namespace

void GraphicsCells::put_cell(int column, int row, uint8_t character, uint8_t attribute) {
  const uint8_t* glyph = gfx::kFont0Glyphs8[character];
  for (int y = 0; y < kCellSize; ++y) {
    uint8_t* out = state_.surface.row(row * kCellSize + y) + column * kCellSize;
    for (int x = 0; x < kCellSize; ++x)
      out[x] = (glyph[y] & (0x80 >> x)) ? ink(attribute) : paper(attribute);
  }
  gfx::bump_serial(state_.content_serial);
}

void GraphicsCells::fill(const CellRect& rect, uint8_t attribute) {
  const size_t width = static_cast<size_t>(rect.right - rect.left + 1) * kCellSize;
  for (int y = rect.top * kCellSize; y < (rect.bottom + 1) * kCellSize; ++y)
    std::memset(state_.surface.row(y) + rect.left * kCellSize, paper(attribute), width);
  gfx::bump_serial(state_.content_serial);
}

void GraphicsCells::scroll(const CellRect& rect, int lines, uint8_t attribute) {
  const int height = rect.bottom - rect.top + 1;
  if (lines >= height || -lines >= height) {
    fill(rect, attribute);
    return;
  }
  const size_t width = static_cast<size_t>(rect.right - rect.left + 1) * kCellSize;
  const int x = rect.left * kCellSize;
  const int shift = lines * kCellSize;
  if (lines > 0) {
    for (int y = rect.top * kCellSize; y + shift < (rect.bottom + 1) * kCellSize; ++y)
      std::memcpy(state_.surface.row(y) + x, state_.surface.row(y + shift) + x, width);
    fill(CellRect{rect.left, rect.bottom - lines + 1, rect.right, rect.bottom}, attribute);
  } else if (lines < 0) {
    // The other direction starts at the bottom for the same reason: with lines -2, rows 0-2 move
    // to 2-4 and rows 0-1 are filled.
    for (int y = (rect.bottom + 1) * kCellSize - 1; y + shift >= rect.top * kCellSize; --y)
      std::memcpy(state_.surface.row(y) + x, state_.surface.row(y + shift) + x, width);
    fill(CellRect{rect.left, rect.top, rect.right, rect.top - lines - 1}, attribute);
  }
}

void GraphicsCells::set_cursor(int column, int row) {
  cursor_column_ = column;
  cursor_row_ = row;
}

}  // namespace brix::console
