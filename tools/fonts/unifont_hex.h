// Reader of unifont's .hex glyphs: one line per code point, "XXXX:" and 32 or 64 hex digits
// (16 rows of 8 or 16 pixels).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace brix::tools {

struct HexGlyph {
  bool present = false;            // the file has the code point
  bool wide = false;               // 16 pixels wide, else 8
  std::array<uint8_t, 32> rows{};  // narrow: one byte per row; wide: two
};

// Fills in the glyphs of the code points in *wanted, skipping all others; false with a message
// when the file cannot be read or a line is malformed.
bool read_unifont(const std::string& path, std::map<char32_t, HexGlyph>* wanted,
                  std::string* error);

}  // namespace brix::tools
