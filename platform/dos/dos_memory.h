// The emulated first megabyte (plus the 64 KB above it that FFFF:FFFF reaches): what MK_FP
// points into and peek and poke read and write, with the BIOS data area kept current.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brix::dos {

constexpr size_t kMemorySize = 0x110000;

// segment:offset as an address of the emulated memory.
inline size_t linear_address(unsigned segment, unsigned offset) {
  return (static_cast<size_t>(segment & 0xFFFF) << 4) + (offset & 0xFFFF);
}

// The memory, zeroed at first use but for the BIOS data area.
uint8_t* memory();

// Brings the BIOS data area up to date: keyboard flags, tick count, video mode, cursor.
void refresh_bios_data();

// Ticks of the PC's timer since local midnight, 1193180 / 65536 (about 18.2) a second.
uint32_t ticks_since_midnight();

}  // namespace brix::dos
