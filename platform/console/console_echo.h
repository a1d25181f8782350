// Where the console's text-mode output is copied besides the text screen: standard output, as
// the bytes the program wrote (a pipe or a file) or, on a terminal, drawn in place with
// cursor moves and colours.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/console/cell_grid.h"

namespace brix::console {

class ConsoleEcho {
 public:
  virtual ~ConsoleEcho() = default;
  // A byte as the program wrote it, control characters included.
  virtual void raw(uint8_t byte) = 0;
  // A cell the console wrote.
  virtual void cell(int column, int row, uint8_t character, uint8_t attribute) = 0;
  // The cursor's place after anything other than a cell write moved it.
  virtual void cursor(int column, int row) = 0;
  // The rectangle changed as a whole (cleared or scrolled): show it again from the grid.
  virtual void repaint(const CellGrid& grid, const CellRect& rect) = 0;
  // The end of a console call: everything owed goes out.
  virtual void flush() = 0;
};

// The echo for `out`: the terminal form when `terminal`, with characters of the PC set turned
// into UTF-8 when `utf8`; else the program's bytes as they are.
std::unique_ptr<ConsoleEcho> make_console_echo(FILE* out, bool terminal, bool utf8);

// An ANSI colour escape of a text attribute (blink included), e.g. "\x1b[0;37;40m".
std::string attribute_escape(uint8_t attribute);

}  // namespace brix::console
