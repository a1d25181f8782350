// What areas are filled with: the fill style's 8x8 pattern in the fill colour over colour 0,
// tiled from the screen origin.
#pragma once

#include <array>
#include <cstdint>

namespace brix::gfx {

struct Brush {
  // Row y & 7 of the tile, one byte per pixel for x & 7 = 0..7.
  std::array<std::array<uint8_t, 8>, 8> rows{};
  std::array<bool, 8> row_uniform{};  // the row is one colour: a span is one memset
};

// Builds the brush for pattern bits (most significant bit leftmost) in a colour.
Brush make_brush(const std::array<uint8_t, 8>& bits, uint8_t color);

// The current fill style and colour.
Brush fill_brush();

// Fills screen row y from x0 to x1 inclusive, copying. Callers must have clipped the span.
void fill_span(int y, int x0, int x1, const Brush& brush);

}  // namespace brix::gfx
