/*
 * Scans the file line by line and fills the map entries whose keys the caller chose beforehand.
 * The code point and length of each line are checked, wanted or not, but glyph digits are decoded
 * only for wanted ones. A failure midway leaves the glyphs filled so far in the map.
 */
#include "tools/fonts/unifont_hex.h"

#include <fstream>

namespace brix::tools {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool read_unifont(const std::string& path, std::map<char32_t, HexGlyph>* wanted,
                  std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot open " + path;
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const size_t colon = line.find(':');
    char32_t cp = 0;
    // Six hex digits take 24 bits, so cp cannot overflow.
    bool ok = colon != std::string::npos && colon > 0 && colon <= 6;
    for (size_t i = 0; ok && i < colon; ++i) {
      const int d = hex_digit(line[i]);
      ok = d >= 0;
      cp = cp << 4 | static_cast<char32_t>(d < 0 ? 0 : d);
    }
    // Everything after the colon counts, so a trailing space or carriage return makes the line
    // malformed.
    const size_t digits = ok ? line.size() - colon - 1 : 0;
    if (!ok || (digits != 32 && digits != 64)) {
      *error = path + ": malformed line " + std::to_string(number);
      return false;
    }
    const auto it = wanted->find(cp);
    if (it == wanted->end()) continue;
    HexGlyph g;
    g.present = true;
    g.wide = digits == 64;
    for (size_t i = 0; i < digits / 2; ++i) {
      const int hi = hex_digit(line[colon + 1 + 2 * i]), lo = hex_digit(line[colon + 2 + 2 * i]);
      if (hi < 0 || lo < 0) {
        *error = path + ": malformed line " + std::to_string(number);
        return false;
      }
      g.rows[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    it->second = g;
  }
  return true;
}

}  // namespace brix::tools
