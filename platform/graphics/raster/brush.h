// What areas are filled with: the fill style's 8x8 pattern in the fill colour over colour 0,
// tiled from the screen origin.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/graphics/raster/write_mode.h"
#include "platform/graphics/state.h"

namespace brix::gfx {

struct Brush {
  // Row y & 7 of the tile, one byte per pixel for x & 7 = 0..7.
  std::array<std::array<uint8_t, 8>, 8> rows{};
  std::array<bool, 8> row_uniform{};  // the row is one colour: a span is one memset
};

// The one colour of a brush whose every row is that colour, else -1.
inline int solid_color(const Brush& brush) {
  for (size_t r = 0; r < 8; ++r) {
    if (!brush.row_uniform[r] || brush.rows[r][0] != brush.rows[0][0]) return -1;
  }
  return brush.rows[0][0];
}

// Builds the brush for pattern bits (most significant bit leftmost) in a colour.
Brush make_brush(const std::array<uint8_t, 8>& bits, uint8_t color);

// The current fill style and colour.
Brush fill_brush();

// Fills a patterned span of screen row y; fill_span's slow path.
void fill_pattern_span(uint8_t* row, int y, int x0, int x1, const Brush& brush);

// Fills row pointer `row` (screen row y) from x0 to x1 inclusive, copying. Callers must have
// clipped the span.
inline void fill_row_span(uint8_t* row, int y, int x0, int x1, const Brush& brush) {
  const size_t tile_row = static_cast<size_t>(y & 7);
  if (brush.row_uniform[tile_row]) {
    const size_t n = static_cast<size_t>(x1 - x0 + 1);
    if (n <= 32) {
      put_run(row + x0, n, RunColor(brush.rows[tile_row][0]));
    } else {
      std::memset(row + x0, brush.rows[tile_row][0], n);
    }
  } else {
    fill_pattern_span(row, y, x0, x1, brush);
  }
}

// The same for screen row y of the surface.
inline void fill_span(Surface& surface, int y, int x0, int x1, const Brush& brush) {
  fill_row_span(surface.row(y), y, x0, x1, brush);
}

// Fills the rectangle x0..x1 by y0..y1, inclusive. Callers must have clipped it to the surface.
void fill_block(Surface& surface, int x0, int y0, int x1, int y1, const Brush& brush);

}  // namespace brix::gfx
