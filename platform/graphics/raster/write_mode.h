// How a pen combines with the surface. The only place that knows the write modes: kernels
// call write_pixel for single pixels and write_run for horizontal runs.
#pragma once

#include <cstddef>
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

// A colour as the patterns run stores write; worked out once where many runs share it.
struct RunColor {
  using Bytes16 = uint8_t __attribute__((vector_size(16)));
  explicit RunColor(uint8_t c) : byte(c), word(0x0101010101010101ull * c), wide(Bytes16{} + c) {}
  uint8_t byte;
  uint64_t word;
  Bytes16 wide;
};

// n >= 1 pixels of one colour without a call for the short runs curves and patterns are made
// of: at most two overlapping stores of a power-of-two width below 16 pixels, 16-byte stores
// above (the last overlapping), memset past 512. Runs of one and two, most of an outline's,
// take the first branch.
inline void put_run(uint8_t* p, size_t n, const RunColor& c) {
  if (n <= 2) {
    p[0] = c.byte;
    p[n - 1] = c.byte;
  } else if (n < 16) {
    if (n <= 4) {
      std::memcpy(p, &c.word, 2);
      std::memcpy(p + n - 2, &c.word, 2);
    } else if (n <= 8) {
      std::memcpy(p, &c.word, 4);
      std::memcpy(p + n - 4, &c.word, 4);
    } else {
      std::memcpy(p, &c.word, 8);
      std::memcpy(p + n - 8, &c.word, 8);
    }
  } else if (n > 512) {
    std::memset(p, c.byte, n);
  } else {
    uint8_t* const last = p + n - 16;
    for (; p < last; p += 16) std::memcpy(p, &c.wide, 16);
    std::memcpy(last, &c.wide, 16);
  }
}

// Callers must have clipped [x0, x1] to the row; x0 <= x1.
inline void write_run(uint8_t* row, int x0, int x1, uint8_t color, WriteMode mode) {
  if (mode == WriteMode::Copy) {
    const size_t n = static_cast<size_t>(x1 - x0 + 1);
    if (n <= 32) {
      put_run(row + x0, n, RunColor(color));
    } else {
      std::memset(row + x0, color, n);
    }
  } else {
    for (int x = x0; x <= x1; ++x) write_pixel<WriteMode::Xor>(row + x, color);
  }
}

}  // namespace brix::gfx
