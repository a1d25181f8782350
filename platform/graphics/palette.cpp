// Palette calls with 256-colour semantics: colour values name entries of the default palette.
// The classic EGA and VGA sixteen-colour modes keep theirs (ega_palette.h).
#include "platform/graphics/palette.h"

#include <graphics.h>
#include "platform/graphics/default_palette.h"
#include "platform/graphics/ega_palette.h"

namespace brix::gfx {

const Palette256& default_palette() {
  // Built once, on the first call. The result is a reference, so what it refers to depends on
  // whether a driver is loaded at the time of the call.
  static const Palette256 built_in = make_default_palette();
  const State& s = state();
  return s.driver_loaded ? s.driver.default_palette : built_in;
}

}  // namespace brix::gfx

using namespace brix::gfx;

namespace {

constexpr int kEntries = 256;

bool valid_entry(int v) {
  return v >= 0 && v < kEntries;
}

// The record's colour numbers are bytes; -1 is "leave unchanged", so 255 cannot be given.
bool leaves_unchanged(signed char value) {
  return value == -1;
}

bool valid_ega_value(int v) {
  return v >= 0 && v < kEgaValues;
}

// The first pass only checks and the second only sets, so one bad value leaves the whole palette
// as it was. Entries past the given size are kept, not put back to defaults.
void set_all_ega(const palettetype& palette) {
  const int given = palette.size < MAXCOLORS + 1 ? palette.size : MAXCOLORS + 1;
  for (int i = 0; i < given; ++i) {
    const signed char v = palette.colors[i];
    if (!leaves_unchanged(v) && !valid_ega_value(v)) return set_error(grError);  // none is set
  }
  for (int i = 0; i < given; ++i)
    if (!leaves_unchanged(palette.colors[i])) set_ega_entry(state(), i, palette.colors[i]);
}

}  // namespace

void getpalette(palettetype* palette) {
  if (palette != nullptr) *palette = state().palette16;
}

int getpalettesize() {
  return state().palette16.size;
}

// Points into the session's own record, so repeated calls share one storage.
palettetype* getdefaultpalette() {
  return &context().session.default_palette_record;
}

void setpalette(int colornum, int color) {
  State& s = state();
  if (ega_palette_in_force()) {
    if (colornum < 0 || colornum > MAXCOLORS || !valid_ega_value(color)) return set_error(grError);
    return set_ega_entry(s, colornum, color);
  }
  if (!valid_entry(colornum) || !valid_entry(color)) return set_error(grError);
  // The colour comes from the default palette, not the current one, so entries changed by
  // setrgbpalette do not affect what a number means here.
  s.palette[static_cast<size_t>(colornum)] = default_palette()[static_cast<size_t>(color)];
  // The record covers only the first sixteen entries and holds signed bytes: 200 is kept as -56.
  if (colornum <= MAXCOLORS) s.palette16.colors[colornum] = static_cast<signed char>(color);
  bump_serial(s.palette_serial);
}

void setallpalette(const palettetype* palette) {
  if (palette == nullptr) return set_error(grError);
  if (ega_palette_in_force()) return set_all_ega(*palette);
  State& s = state();
  const Palette256& defaults = default_palette();
  // The record holds sixteen numbers whatever its size says; entries past them take defaults.
  const int given = palette->size < MAXCOLORS + 1 ? palette->size : MAXCOLORS + 1;
  for (int i = 0; i < given; ++i) {
    const signed char value = palette->colors[i];
    if (leaves_unchanged(value)) continue;
    // Undoes the signed storage: -56 becomes 200 again before it indexes the 256 defaults.
    const auto color = static_cast<uint8_t>(value);
    s.palette[static_cast<size_t>(i)] = defaults[color];
    s.palette16.colors[i] = value;
  }
  for (int i = given; i < kEntries; ++i)
    s.palette[static_cast<size_t>(i)] = defaults[static_cast<size_t>(i)];
  // The record follows the defaults too: with a size of 4, entries 4 to 15 name colours 4 to 15.
  for (int i = given; i <= MAXCOLORS; ++i) s.palette16.colors[i] = static_cast<signed char>(i);
  bump_serial(s.palette_serial);
}

void setrgbpalette(int colornum, int red, int green, int blue) {
  if (!valid_entry(colornum)) return set_error(grError);
  // 6-bit DAC intensities to 8 bits: 63 becomes 255 and 0 stays 0.
  const auto widen = [](int v) {
    // Only the low six bits count, so 64 acts as 0. The top two bits are repeated at the bottom to
    // fill the range: 32 gives 128 | 2 = 130.
    const int six = v & 0x3F;
    return static_cast<uint8_t>((six << 2) | (six >> 4));
  };
  State& s = state();
  const Rgb colour{widen(red), widen(green), widen(blue)};
  // While the EGA palette is in force, numbers below kEgaValues go to set_ega_dac; higher ones are
  // still written straight into the palette.
  if (ega_palette_in_force() && colornum < kEgaValues) return set_ega_dac(s, colornum, colour);
  s.palette[static_cast<size_t>(colornum)] = colour;
  bump_serial(s.palette_serial);
}
