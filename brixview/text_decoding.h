// Text bytes read as font 0 draws them, for output as UTF-8.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace brixview {

// A byte pair with lead 0xA1-0xF7 and trail 0xA1-0xFE is a GB2312 character (U+FFFD where
// GB2312 assigns none); every other byte is ASCII below 0x80, kept as it is (line ends and
// control codes too), and the PC code page's character (CP437) from 0x80 on.
std::string to_utf8(std::span<const std::uint8_t> text);

// Whether lead and trail make one GB2312 character, drawn as one 16 x 16 glyph.
inline bool is_gb2312_pair(std::uint8_t lead, std::uint8_t trail) {
  return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

}  // namespace brixview
