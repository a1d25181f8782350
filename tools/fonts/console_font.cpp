/*
 * Loads a PSF1 console font into memory: the whole file is read and unpacked first, then its
 * header, glyph bitmaps and optional Unicode table are checked and copied in file order. A failure
 * at any stage gives a message and no font.
 */
#include "tools/fonts/console_font.h"

#include <zlib.h>

namespace brix::tools {
namespace {

constexpr uint8_t kPsf1Magic0 = 0x36, kPsf1Magic1 = 0x04;
constexpr uint8_t kMode512 = 0x01, kModeHasTable = 0x02, kModeSequences = 0x04;
constexpr uint16_t kSequenceStart = 0xFFFE, kEntryEnd = 0xFFFF;

// gzopen() also passes uncompressed files through unchanged, so one path serves both kinds.
std::optional<std::vector<uint8_t>> read_gzip_or_plain(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  std::vector<uint8_t> data;
  uint8_t buf[8192];
  for (;;) {
    const int n = gzread(f, buf, sizeof buf);
    if (n < 0) {
      gzclose(f);
      return std::nullopt;
    }
    if (n == 0) break;
    data.insert(data.end(), buf, buf + n);
  }
  gzclose(f);
  return data;
}

}  // namespace

std::optional<ConsoleFont> read_console_font(const std::string& path, std::string* error) {
  const auto data = read_gzip_or_plain(path);
  if (!data) {
    *error = "cannot read " + path;
    return std::nullopt;
  }
  const auto& d = *data;
  if (d.size() < 4 || d[0] != kPsf1Magic0 || d[1] != kPsf1Magic1) {
    *error = path + ": not a PSF1 font";
    return std::nullopt;
  }
  const int count = (d[2] & kMode512) ? 512 : 256;
  ConsoleFont font;
  font.height = d[3];
  // One byte per glyph row: 256 glyphs of height 16 take 4096 bytes, which puts the table at
  // offset 4100.
  const size_t glyph_bytes = static_cast<size_t>(count) * font.height;
  if (font.height == 0 || d.size() < 4 + glyph_bytes) {
    *error = path + ": truncated glyph data";
    return std::nullopt;
  }
  font.bitmaps.assign(d.begin() + 4, d.begin() + 4 + static_cast<long>(glyph_bytes));
  // Without a table the font is still valid, but glyph_of stays empty.
  if (!(d[2] & (kModeHasTable | kModeSequences))) return font;
  size_t pos = 4 + glyph_bytes;
  for (int g = 0; g < count; ++g) {
    bool in_sequence = false;
    for (;;) {
      if (pos + 2 > d.size()) {
        *error = path + ": truncated Unicode table";
        return std::nullopt;
      }
      // Entries are little-endian: bytes 0x41 0x00 give U+0041.
      const uint16_t u = static_cast<uint16_t>(d[pos] | (d[pos + 1] << 8));
      pos += 2;
      if (u == kEntryEnd) break;
      if (u == kSequenceStart) in_sequence = true;
      if (in_sequence) continue;  // combining sequences are not single characters
      // emplace() keeps the first glyph when a code point is listed twice.
      font.glyph_of.emplace(u, g);
    }
  }
  return font;
}

}  // namespace brix::tools
