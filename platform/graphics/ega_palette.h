// The palette of the classic EGA and VGA sixteen-colour modes. A colour number 0-15 shows the
// EGA colour value (0-63) its palette entry holds (setpalette sets it); the value names a DAC
// register, which starts as that EGA colour (bits rgbRGB: 2/3 and 1/3 of each primary) and
// which setrgbpalette changes. So EGA_* values, palettes read back with getpalette, and the
// classic setpalette(i, i) before setrgbpalette(i, ...) all work as they did.
#pragma once

#include "platform/graphics/state.h"

namespace brix::gfx {

constexpr int kEgaValues = 64;

// True while the mode in force has the EGA palette.
bool ega_palette_in_force();

// The EGA colour of a value 0-63.
Rgb ega_colour(int value);

// The EGA value of colour number 0-15 in a freshly set mode (6 is 20, 8-15 are 56-63).
int default_ega_value(int color);

// Entry 0-15 takes EGA value 0-63; callers check both.
void set_ega_entry(State& s, int entry, int value);

// DAC register 0-63 takes a colour, and every entry naming it shows it; callers check the
// register.
void set_ega_dac(State& s, int reg, Rgb colour);

// The classic start: entries at their default values, the DAC at the EGA colours, and the
// default palette record to match.
void reset_ega_palette(State& s);

}  // namespace brix::gfx
