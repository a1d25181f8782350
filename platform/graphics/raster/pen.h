// What strokes are drawn with: colour, 16-bit style mask, thickness and write mode.
#pragma once

#include <cstdint>

#include "platform/graphics/raster/write_mode.h"
#include "platform/graphics/state.h"

namespace brix::gfx {

struct Pen {
  uint8_t color = 0;
  uint16_t mask = 0xFFFF;  // bit 15 first, restarting with every segment
  bool thick = false;      // three parallel one-pixel lines
  WriteMode mode = WriteMode::Copy;
};

// Straight lines, rectangles and polygon outlines: every line setting and the write mode.
inline Pen line_pen() {
  const State& s = state();
  // Solid lines, the common case, without the call.
  const uint16_t mask =
      s.line_style == SOLID_LINE ? uint16_t{0xFFFF} : line_mask(s.line_style, s.user_line_pattern);
  return {static_cast<uint8_t>(s.color), mask, s.thickness == THICK_WIDTH,
          s.write_mode == XOR_PUT ? WriteMode::Xor : WriteMode::Copy};
}

// Curves and their radii: solid and copied, as the classic library draws them; only the
// thickness carries over.
inline Pen curve_pen() {
  const State& s = state();
  return {static_cast<uint8_t>(s.color), 0xFFFF, s.thickness == THICK_WIDTH, WriteMode::Copy};
}

}  // namespace brix::gfx
