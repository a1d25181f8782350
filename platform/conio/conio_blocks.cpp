// gettext, puttext and movetext of conio.h: blocks of screen cells saved and put back, as old
// programs open a menu or a message box over the screen and restore what it covered.
#include <conio.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/conio/console_access.h"

namespace {

using brix::console::ConioConsole;

// Whether the block (1-based cells, wide so that any sum of ints fits) lies on the screen in
// order.
bool on_screen(const ConioConsole& c, long long left, long long top, long long right,
               long long bottom) {
  if (c.grid() == nullptr) return false;
  const brix::console::CellGrid& g = *c.grid();
  return left >= 1 && top >= 1 && left <= right && top <= bottom && right <= g.columns() &&
         bottom <= g.rows();
}

// Character and attribute pairs of the block, row after row.
std::vector<uint8_t> read_block(const ConioConsole& c, int left, int top, int right, int bottom) {
  std::vector<uint8_t> cells;
  cells.reserve(static_cast<size_t>(right - left + 1) * static_cast<size_t>(bottom - top + 1) * 2);
  for (int row = top - 1; row < bottom; ++row)
    for (int column = left - 1; column < right; ++column) {
      uint8_t character = ' ', attribute = ConioConsole::kNormalAttribute;
      if (!c.grid()->cell_at(column, row, character, attribute)) {
        character = ' ';
        attribute = ConioConsole::kNormalAttribute;
      }
      cells.push_back(character);
      cells.push_back(attribute);
    }
  return cells;
}

void write_block(ConioConsole& c, int left, int top, int right, int bottom, const uint8_t* cells) {
  for (int row = top - 1; row < bottom; ++row)
    for (int column = left - 1; column < right; ++column, cells += 2)
      c.write_cell(column, row, cells[0], cells[1]);
  c.flush();
}

}  // namespace

extern "C" {

int brix_gettext(int left, int top, int right, int bottom, void* destin) {
  const ConioConsole& c = brix::conio::current_console();
  if (destin == nullptr || !on_screen(c, left, top, right, bottom)) return 0;
  const std::vector<uint8_t> cells = read_block(c, left, top, right, bottom);
  std::copy(cells.begin(), cells.end(), static_cast<uint8_t*>(destin));
  return 1;
}

int puttext(int left, int top, int right, int bottom, void* source) {
  ConioConsole& c = brix::conio::current_console();
  if (source == nullptr || !on_screen(c, left, top, right, bottom)) return 0;
  write_block(c, left, top, right, bottom, static_cast<const uint8_t*>(source));
  return 1;
}

int movetext(int left, int top, int right, int bottom, int destleft, int desttop) {
  ConioConsole& c = brix::conio::current_console();
  if (!on_screen(c, left, top, right, bottom)) return 0;
  // The block is on the screen, so its width and height are small; the destination may be far.
  const long long destright = 0LL + destleft + (right - left);
  const long long destbottom = 0LL + desttop + (bottom - top);
  if (!on_screen(c, destleft, desttop, destright, destbottom)) return 0;
  // Read whole first, so an overlapping destination copies what the block held.
  const std::vector<uint8_t> cells = read_block(c, left, top, right, bottom);
  write_block(c, destleft, desttop, static_cast<int>(destright), static_cast<int>(destbottom),
              cells.data());
  return 1;
}

}  // extern "C"
