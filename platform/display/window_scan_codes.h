// SDL's key positions as the PC keyboard's scan codes (set 1), for programs that read port 60h.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace brix::display {

// Appends the make code (or, when `released`, the break code) of the key, with E0h before a
// grey key's; nothing for a key the PC keyboard did not have.
void append_scan_code(SDL_Scancode key, bool released, std::vector<uint8_t>& out);

// The BIOS keyboard flags (0040:0017) of SDL's modifier state: right and left Shift, Ctrl,
// Alt, then Scroll, Num and Caps Lock.
unsigned bios_keyboard_flags(SDL_Keymod mod);

}  // namespace brix::display
