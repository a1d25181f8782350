// The I/O ports old programs talk to directly, answered from the emulated machine: the
// keyboard (60h, 64h), the speaker (61h with the PIT's channel 2 at 42h/43h), the timer's rate
// (channel 0 at 40h), the DAC palette (3C7h-3C9h) and the vertical retrace (3DAh).
#pragma once

#include <cstdint>

#include "platform/graphics/state.h"

namespace brix::dos {

uint8_t read_port(unsigned port);
void write_port(unsigned port, uint8_t value);

// A DAC register's colour: in the EGA and VGA sixteen-colour modes registers 0-63 are the ones
// palette entries name, else the register is the palette entry itself.
gfx::Rgb dac_register(int reg);

// The speaker's tone as sound() sets it: the PIT's channel 2 at `hertz`, the speaker on;
// 0 turns it off.
void set_speaker(unsigned hertz);

}  // namespace brix::dos
