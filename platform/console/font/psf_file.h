// Console fonts in the PSF format (versions 1 and 2), gzip-compressed or plain: the glyph
// bitmaps and, where the font has one, its table from Unicode characters to glyphs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brix::console {

struct PsfFont {
  int width = 0;      // pixels per glyph row
  int height = 0;     // rows per glyph
  int row_bytes = 0;  // bytes per glyph row, most significant bit leftmost
  int glyph_count = 0;
  std::vector<uint8_t> bitmaps;      // glyph g at g * height * row_bytes
  std::map<char32_t, int> glyph_of;  // Unicode character to glyph; empty without a table

  const uint8_t* glyph(int index) const {
    return bitmaps.data() + static_cast<size_t>(index) * height * row_bytes;
  }
};

// The font in the file; nullopt with a message in *error when the file cannot be read, is
// not PSF, or is shorter than its header says (a cut Unicode table included).
std::optional<PsfFont> read_psf_file(const std::string& path, std::string* error);

// The same for the file's bytes, uncompressed; `name` names it in messages.
std::optional<PsfFont> parse_psf(const std::vector<uint8_t>& data, const std::string& name,
                                 std::string* error);

}  // namespace brix::console
