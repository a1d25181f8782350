// The frame as terminal output (libchafa): pixels through the terminal's graphics protocol
// (kitty, iTerm2 or sixel) where chafa knows the terminal has one, else symbols and colours,
// chosen so that one-pixel lines and small text stay readable. The chafa objects are made once
// and kept while the size stays; with symbols only the rows that changed are written again.
#pragma once

#include <chafa.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/state.h"

namespace brix::display {

// The terminal's size in cells and, where it tells, in pixels.
struct TerminalSize {
  int columns = 80, rows = 24;
  int width_pixels = 0, height_pixels = 0;
};

class TerminalPicture {
 public:
  // Asks chafa's terminal database about the terminal the environment names.
  TerminalPicture();
  ~TerminalPicture();
  TerminalPicture(const TerminalPicture&) = delete;
  TerminalPicture& operator=(const TerminalPicture&) = delete;

  // The bytes that bring the screen from the picture written last to `frame`, shown in the
  // shape `shape_width` x `shape_height`, centred in `size`.
  std::string update(const gfx::Surface& frame, const gfx::Palette256& palette, int shape_width,
                     int shape_height, const TerminalSize& size);
  // The screen was cleared: the next update writes the whole picture.
  void forget() { rows_shown_.clear(); }

 private:
  // Makes the canvas for the mode and size; true if it is new.
  bool configure(ChafaPixelMode mode, int columns, int rows, int cell_width, int cell_height);

  ChafaTermInfo* info_ = nullptr;
  ChafaSymbolMap* symbols_ = nullptr;
  ChafaCanvasConfig* config_ = nullptr;
  ChafaCanvas* canvas_ = nullptr;
  ChafaPixelMode protocol_ = CHAFA_PIXEL_MODE_SYMBOLS;    // the terminal's best
  ChafaPixelMode pixel_mode_ = CHAFA_PIXEL_MODE_SYMBOLS;  // the canvas's
  ChafaCanvasMode symbol_colours_ = CHAFA_CANVAS_MODE_INDEXED_256;
  int columns_ = 0, rows_ = 0, cell_width_ = 0, cell_height_ = 0;
  std::vector<std::string> rows_shown_;
  std::vector<uint32_t> argb_;
};

}  // namespace brix::display
