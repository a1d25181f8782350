// UTF-8 decoding, one character at a time, for text typed into the window and the Unicode
// tables of PSF 2 fonts.
#pragma once

#include <cstdint>

namespace brix::console {

// What next_utf8 returns for a byte that does not start a well-formed character.
constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;

// Decodes the character at p (p < end) and steps past it. A malformed sequence (a stray
// continuation byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF) yields
// kInvalidUtf8 and steps past its first byte only, so decoding resumes at the next byte.
char32_t next_utf8(const uint8_t*& p, const uint8_t* end);

}  // namespace brix::console
