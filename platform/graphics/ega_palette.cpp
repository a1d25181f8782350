/*
 * Keeps the two-step colour lookup of the EGA modes: an entry names a register, and the register
 * holds the colour. The resolved colour is also stored in the state's palette, so a change to
 * either step must refresh that copy. Both setters do so and then bump the palette serial.
 */
#include "platform/graphics/ega_palette.h"

namespace brix::gfx {
namespace {

constexpr int kDefaultEga[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

}  // namespace

bool ega_palette_in_force() {
  const ModeInfo* m = current_mode_info();
  return m != nullptr && m->ega_palette;
}

Rgb ega_colour(int value) {
  const auto level = [value](int strong_bit, int weak_bit) {
    // Value 20 has bits 4 and 2 set: red 0xAA, green 0x55, blue 0, which is brown.
    return static_cast<uint8_t>((value >> strong_bit & 1) * 0xAA + (value >> weak_bit & 1) * 0x55);
  };
  return {level(2, 5), level(1, 4), level(0, 3)};
}

int default_ega_value(int color) {
  return kDefaultEga[color];
}

void set_ega_entry(State& s, int entry, int value) {
  s.palette16.colors[entry] = static_cast<signed char>(value);
  s.palette[static_cast<size_t>(entry)] = s.ega_dac[static_cast<size_t>(value)];
  bump_serial(s.palette_serial);
}

void set_ega_dac(State& s, int reg, Rgb colour) {
  s.ega_dac[static_cast<size_t>(reg)] = colour;
  for (int i = 0; i <= MAXCOLORS; ++i)
    if (s.palette16.colors[i] == reg) s.palette[static_cast<size_t>(i)] = colour;
  bump_serial(s.palette_serial);
}

void reset_ega_palette(State& s) {
  // The registers are filled first because set_ega_entry copies colours out of them.
  for (int v = 0; v < kEgaValues; ++v) s.ega_dac[static_cast<size_t>(v)] = ega_colour(v);
  palettetype& record = context().session.default_palette_record;
  record.size = MAXCOLORS + 1;
  for (int i = 0; i <= MAXCOLORS; ++i) {
    record.colors[i] = static_cast<signed char>(kDefaultEga[i]);
    set_ega_entry(s, i, kDefaultEga[i]);
  }
}

}  // namespace brix::gfx
