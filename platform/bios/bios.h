// The video BIOS of the old platform: an int86-style call and far-memory reads, answered by
// the adapter in platform/bios/adapter.h (the emulated one unless another was put there).
#pragma once

#include <cstdint>

namespace bios {

struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, bp = 0, es = 0, ds = 0, flags = 0;

  uint8_t al() const { return static_cast<uint8_t>(ax & 0xFF); }
  uint8_t ah() const { return static_cast<uint8_t>(ax >> 8); }
  uint8_t bl() const { return static_cast<uint8_t>(bx & 0xFF); }
  uint8_t bh() const { return static_cast<uint8_t>(bx >> 8); }
};

// Calls interrupt `number` with `in`; the answer is written to `out` (which may be `in`).
void int86(int number, const Registers& in, Registers& out);
// The 16-bit word at segment:offset.
uint16_t peek_word(uint16_t segment, uint16_t offset);

}  // namespace bios
