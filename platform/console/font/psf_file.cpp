#include "platform/console/font/psf_file.h"

#include <zlib.h>

#include "platform/console/font/utf8.h"

namespace brix::console {
namespace {

// Console fonts are a few kilobytes; anything much larger is not one.
constexpr size_t kMaxFontFile = 1 << 20;

constexpr uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr uint8_t kPsf1Mode512 = 0x01, kPsf1ModeHasTable = 0x02, kPsf1ModeSequences = 0x04;
constexpr uint16_t kPsf1SequenceStart = 0xFFFE, kPsf1EntryEnd = 0xFFFF;
constexpr uint32_t kPsf2Magic = 0x864AB572;
constexpr uint32_t kPsf2HasTable = 0x01;
constexpr uint8_t kPsf2SequenceStart = 0xFE, kPsf2EntryEnd = 0xFF;

uint32_t le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The whole file, gunzipped when it is compressed (zlib reads plain files as they are).
std::optional<std::vector<uint8_t>> read_whole(const std::string& path, std::string* error) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) {
    *error = "cannot open " + path;
    return std::nullopt;
  }
  std::vector<uint8_t> data;
  uint8_t buffer[8192];
  int n = 0;
  while ((n = gzread(f, buffer, sizeof buffer)) > 0 && data.size() <= kMaxFontFile)
    data.insert(data.end(), buffer, buffer + n);
  gzclose(f);
  if (n < 0) {
    *error = "cannot read " + path;
    return std::nullopt;
  }
  if (data.size() > kMaxFontFile) {
    *error = path + ": too large for a console font";
    return std::nullopt;
  }
  return data;
}

struct Layout {
  size_t header = 0;
  size_t glyph_bytes = 0;
  bool has_table = false;
  bool utf8_table = false;  // PSF 2; PSF 1 tables hold 16-bit values
};

// Reads the table after the glyphs: one entry per glyph, characters of combining sequences
// left out (they are no single character).
bool read_table(const std::vector<uint8_t>& d, size_t pos, const Layout& l, PsfFont* font) {
  for (int g = 0; g < font->glyph_count; ++g) {
    bool in_sequence = false;
    for (;;) {
      if (l.utf8_table) {
        if (pos >= d.size()) return false;
        if (d[pos] == kPsf2EntryEnd) {
          ++pos;
          break;
        }
        if (d[pos] == kPsf2SequenceStart) {
          in_sequence = true;
          ++pos;
          continue;
        }
        const uint8_t* p = d.data() + pos;
        const char32_t cp = next_utf8(p, d.data() + d.size());
        pos = static_cast<size_t>(p - d.data());
        if (!in_sequence && cp != kInvalidUtf8) font->glyph_of.emplace(cp, g);
      } else {
        if (pos + 2 > d.size()) return false;
        const uint16_t v = static_cast<uint16_t>(d[pos] | (d[pos + 1] << 8));
        pos += 2;
        if (v == kPsf1EntryEnd) break;
        if (v == kPsf1SequenceStart) in_sequence = true;
        if (!in_sequence) font->glyph_of.emplace(v, g);
      }
    }
  }
  return true;
}

}  // namespace

std::optional<PsfFont> parse_psf(const std::vector<uint8_t>& d, const std::string& name,
                                 std::string* error) {
  PsfFont font;
  Layout l;
  if (d.size() >= 4 && d[0] == kPsf1Magic[0] && d[1] == kPsf1Magic[1]) {
    l.header = 4;
    l.has_table = (d[2] & (kPsf1ModeHasTable | kPsf1ModeSequences)) != 0;
    font.glyph_count = (d[2] & kPsf1Mode512) ? 512 : 256;
    font.width = 8;
    font.height = d[3];
  } else if (d.size() >= 32 && le32(d.data()) == kPsf2Magic) {
    l.header = le32(&d[8]);
    l.has_table = (le32(&d[12]) & kPsf2HasTable) != 0;
    l.utf8_table = true;
    const uint32_t count = le32(&d[16]), height = le32(&d[24]), width = le32(&d[28]);
    if (l.header < 32 || count > 65536 || height > 256 || width > 256) {
      *error = name + ": implausible PSF 2 header";
      return std::nullopt;
    }
    font.glyph_count = static_cast<int>(count);
    font.width = static_cast<int>(width);
    font.height = static_cast<int>(height);
    if (le32(&d[20]) != ((width + 7) / 8) * height) {
      *error = name + ": glyph size does not match its width and height";
      return std::nullopt;
    }
  } else {
    *error = name + ": not a PSF font";
    return std::nullopt;
  }
  font.row_bytes = (font.width + 7) / 8;
  l.glyph_bytes = static_cast<size_t>(font.row_bytes) * font.height;
  const size_t glyphs_end = l.header + l.glyph_bytes * static_cast<size_t>(font.glyph_count);
  if (font.height == 0 || font.width == 0 || glyphs_end > d.size()) {
    *error = name + ": glyph data shorter than the header says";
    return std::nullopt;
  }
  font.bitmaps.assign(d.begin() + static_cast<long>(l.header),
                      d.begin() + static_cast<long>(glyphs_end));
  if (l.has_table && !read_table(d, glyphs_end, l, &font)) {
    *error = name + ": Unicode table cut short";
    return std::nullopt;
  }
  return font;
}

std::optional<PsfFont> read_psf_file(const std::string& path, std::string* error) {
  const auto data = read_whole(path, error);
  if (!data) return std::nullopt;
  return parse_psf(*data, path, error);
}

}  // namespace brix::console
