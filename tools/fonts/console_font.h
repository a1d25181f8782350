// Reader of PSF (version 1) console fonts with their Unicode table, gzip-compressed or not.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brix::tools {

struct ConsoleFont {
  int height = 0;                    // rows per glyph, 8 pixels wide
  std::vector<uint8_t> bitmaps;      // glyph g at g * height
  std::map<char32_t, int> glyph_of;  // Unicode code point to glyph index

  const uint8_t* glyph(int index) const { return bitmaps.data() + index * height; }
};

// nullopt (with a message) when the file is missing, not PSF1 or shorter than it says.
std::optional<ConsoleFont> read_console_font(const std::string& path, std::string* error);

}  // namespace brix::tools
