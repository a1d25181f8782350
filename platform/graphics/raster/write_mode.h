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

// n = 1..32 pixels of one colour as at most two overlapping stores of a power-of-two width,
// each inside the run: curve outlines are mostly runs of a few pixels, not worth a call.
inline void copy_short_run(uint8_t* p, size_t n, uint8_t color) {
  const uint64_t c8 = 0x0101010101010101ull * color;
  if (n <= 2) {  // one branch for runs of one and two, the most common
    p[0] = color;
    p[n - 1] = color;
  } else if (n <= 4) {
    std::memcpy(p, &c8, 2);
    std::memcpy(p + n - 2, &c8, 2);
  } else if (n <= 8) {
    std::memcpy(p, &c8, 4);
    std::memcpy(p + n - 4, &c8, 4);
  } else if (n <= 16) {
    std::memcpy(p, &c8, 8);
    std::memcpy(p + n - 8, &c8, 8);
  } else {
    for (size_t i = 0; i < 16; i += 8) {
      std::memcpy(p + i, &c8, 8);
      std::memcpy(p + n - 16 + i, &c8, 8);
    }
  }
}

// Callers must have clipped [x0, x1] to the row; x0 <= x1.
inline void write_run(uint8_t* row, int x0, int x1, uint8_t color, WriteMode mode) {
  if (mode == WriteMode::Copy) {
    const size_t n = static_cast<size_t>(x1 - x0 + 1);
    if (n <= 32) {
      copy_short_run(row + x0, n, color);
    } else {
      std::memset(row + x0, color, n);
    }
  } else {
    for (int x = x0; x <= x1; ++x) write_pixel<WriteMode::Xor>(row + x, color);
  }
}

}  // namespace brix::gfx
