// The PC character set (code page 437) that font 0 and the text screen show: the Unicode
// character of each of the 256 codes, the pictures of the control codes 1-31 and 127
// included.
#pragma once

#include <cstdint>

namespace brix::console {

// The Unicode character a PC code shows; code 0 and 255 show blank (U+0000, U+00A0).
char32_t pc_code_point(uint8_t code);

// The PC code among 32-255 that shows the character, 0 when none does (what typing it into
// the window gives).
uint8_t pc_code_of(char32_t cp);

}  // namespace brix::console
