// The PC keyboard's scan codes (set 1, as port 60h gave them): a make code when a key goes
// down, the same code plus 80h when it comes up, and E0h before the codes of the grey keys.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/console/key_codes.h"

namespace brix::console {

constexpr uint8_t kBreakBit = 0x80;
constexpr uint8_t kGreyKeyPrefix = 0xE0;
constexpr uint8_t kLeftShiftScan = 0x2A;
constexpr uint8_t kControlScan = 0x1D;

// The strokes that type `key` on a US keyboard: the key's make and break codes, inside Shift's
// or Ctrl's where the character needs them. Nothing for a character no key types.
void append_key_strokes(Key key, std::vector<uint8_t>& out);

// The scan code that int 16h reports with a key code: for an extended key its code, for an
// ASCII character the key that types it, 0 if none does.
uint8_t scan_code_of(Key key);

}  // namespace brix::console
