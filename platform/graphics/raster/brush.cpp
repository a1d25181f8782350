/*
 * Expands 8x8 bit patterns into one byte per pixel up front, so that fills copy or set whole runs
 * of bytes instead of testing bits.
 */
#include "platform/graphics/raster/brush.h"

#include <cstring>

#include "platform/graphics/state.h"

namespace brix::gfx {

Brush make_brush(const std::array<uint8_t, 8>& bits, uint8_t color) {
  Brush b;
  for (size_t r = 0; r < 8; ++r) {
    if (bits[r] == 0xFF) {
      b.rows[r].fill(color);
    } else if (bits[r] != 0) {
      // Bit 7 is column 0: 0x81 colours columns 0 and 7 and leaves the rest 0.
      for (int c = 0; c < 8; ++c) b.rows[r][c] = ((bits[r] >> (7 - c)) & 1) ? color : uint8_t{0};
    }
    // In colour 0, set and clear bits look alike, so every pattern row is uniform.
    b.row_uniform[r] = bits[r] == 0x00 || bits[r] == 0xFF || color == 0;
  }
  return b;
}

Brush fill_brush() {
  const State& s = state();
  return make_brush(fill_pattern_bits(s.fill_style), static_cast<uint8_t>(s.fill_color));
}

void fill_pattern_span(uint8_t* row, int y, int x0, int x1, const Brush& brush) {
  const auto& tile = brush.rows[static_cast<size_t>(y & 7)];
  int x = x0;
  for (; x <= x1 && (x & 7) != 0; ++x) row[x] = tile[static_cast<size_t>(x & 7)];
  // x is now a multiple of 8, so the tile copies from its column 0. For 5..20, 5..7 go singly,
  // 8..15 here, 16..20 below.
  for (; x + 7 <= x1; x += 8) std::memcpy(row + x, tile.data(), 8);
  for (; x <= x1; ++x) row[x] = tile[static_cast<size_t>(x & 7)];
}

void fill_block(Surface& surface, int x0, int y0, int x1, int y1, const Brush& brush) {
  const int color = solid_color(brush);
  if (color >= 0 && x0 == 0 && x1 == surface.width - 1) {  // whole rows lie back to back
    std::memset(surface.row(y0), color, static_cast<size_t>(y1 - y0 + 1) * surface.width);
    return;
  }
  for (int y = y0; y <= y1; ++y) fill_span(surface, y, x0, x1, brush);
}

}  // namespace brix::gfx
