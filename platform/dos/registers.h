// Byte halves of the emulated machine's 16-bit registers, and its flag bits.
#pragma once

#include <cstdint>

#include "platform/bios/bios.h"

namespace brix::dos {

using bios::Registers;

constexpr uint16_t kCarryFlag = 0x0001;
constexpr uint16_t kZeroFlag = 0x0040;

inline uint8_t low(uint16_t word) {
  return static_cast<uint8_t>(word & 0xFF);
}
inline uint8_t high(uint16_t word) {
  return static_cast<uint8_t>(word >> 8);
}
inline void set_low(uint16_t& word, unsigned value) {
  word = static_cast<uint16_t>((word & 0xFF00) | (value & 0xFF));
}
inline void set_high(uint16_t& word, unsigned value) {
  word = static_cast<uint16_t>((word & 0x00FF) | ((value & 0xFF) << 8));
}
inline void set_flag(uint16_t& flags, uint16_t flag, bool on) {
  flags = static_cast<uint16_t>(on ? flags | flag : flags & ~flag);
}

// The services behind each interrupt, answering in place.
void video_interrupt(Registers& r);     // 10h
void keyboard_interrupt(Registers& r);  // 16h
void clock_interrupt(Registers& r);     // 1Ah
void dos_interrupt(Registers& r);       // 21h
void mouse_interrupt(Registers& r);     // 33h

}  // namespace brix::dos
