// How a pen combines with the surface. The only place that knows the write modes: kernels
// call write_pixel for single pixels and write_run for horizontal runs.
#pragma once

#include <cstdint>
#include <cstring>

namespace brix::gfx {

enum class WriteMode { Copy, Xor };

template <WriteMode M>
inline void write_pixel(uint8_t* p, uint8_t color) {
  if constexpr (M == WriteMode::Copy) {
    *p = color;
  } else {
    *p = static_cast<uint8_t>(*p ^ color);
  }
}

// Callers must have clipped [x0, x1] to the row; x0 <= x1.
inline void write_run(uint8_t* row, int x0, int x1, uint8_t color, WriteMode mode) {
  if (mode == WriteMode::Copy) {
    if (x1 - x0 < 16) {  // curve outlines are mostly runs of a few pixels: skip the call
      for (int x = x0; x <= x1; ++x) row[x] = color;
    } else {
      std::memset(row + x0, color, static_cast<size_t>(x1 - x0 + 1));
    }
  } else {
    for (int x = x0; x <= x1; ++x) write_pixel<WriteMode::Xor>(row + x, color);
  }
}

}  // namespace brix::gfx
