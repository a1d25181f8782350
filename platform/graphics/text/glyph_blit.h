// Writing glyph masks into the surface: rows of bits, most significant bit leftmost, eight
// pixels at a time where the mask lies inside the surface.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace brix::gfx {

// For each byte of glyph bits, a mask with 0xFF in the bytes of the pixels it sets.
struct ByteMasks {
  uint64_t mask[256];
  constexpr ByteMasks() : mask() {
    for (int b = 0; b < 256; ++b)
      for (int i = 0; i < 8; ++i)
        if (b & (0x80 >> i)) mask[b] |= uint64_t{0xFF} << (8 * i);  // little-endian bytes
  }
};
inline constexpr ByteMasks kByteMasks;
static_assert(std::endian::native == std::endian::little, "pixel masks assume little-endian");

// Eight pixels at once: keep the unset ones, colour the set ones. All eight must lie inside
// the surface.
inline void put8(uint8_t* p, uint8_t bits, uint64_t color8) {
  const uint64_t m = kByteMasks.mask[bits];
  uint64_t v;
  std::memcpy(&v, p, 8);
  v = (v & ~m) | (color8 & m);
  std::memcpy(p, &v, 8);
}

inline uint64_t color_x8(uint8_t color) {
  return color * uint64_t{0x0101010101010101};
}

}  // namespace brix::gfx
