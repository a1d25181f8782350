#include "platform/console/vga_font.h"

#include <zlib.h>

#include <cstring>
#include <map>
#include <vector>

namespace brix::console {
namespace {

// Code page 437: the graphic forms of 0x00-0x1F, ASCII, 0x7F and the upper half.
constexpr uint16_t kLow[32] = {0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                               0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                               0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                               0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr uint16_t kHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

constexpr size_t kMaxFontFile = 1 << 20;

bool read_whole(const std::string& path, std::vector<uint8_t>& out) {
  gzFile f = gzopen(path.c_str(), "rb");  // reads plain files as they are
  if (f == nullptr) return false;
  uint8_t buffer[8192];
  int n = 0;
  while ((n = gzread(f, buffer, sizeof buffer)) > 0) {
    out.insert(out.end(), buffer, buffer + n);
    if (out.size() > kMaxFontFile) break;
  }
  const bool ok = n == 0 && out.size() <= kMaxFontFile;
  gzclose(f);
  return ok;
}

uint32_t le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Decodes one UTF-8 character at p (< end); advances p. Returns 0xFFFFFFFF when malformed.
uint32_t next_utf8(const uint8_t*& p, const uint8_t* end) {
  const uint8_t b = *p++;
  int extra = b < 0x80             ? 0
              : (b & 0xE0) == 0xC0 ? 1
              : (b & 0xF0) == 0xE0 ? 2
              : (b & 0xF8) == 0xF0 ? 3
                                   : -1;
  if (extra < 0) return 0xFFFFFFFF;
  uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (; extra > 0; --extra) {
    if (p == end || (*p & 0xC0) != 0x80) return 0xFFFFFFFF;
    cp = (cp << 6) | (*p++ & 0x3F);
  }
  return cp;
}

struct PsfLayout {
  size_t header = 0, glyph_count = 0, glyph_bytes = 0, height = 0, width = 0;
  bool has_table = false, utf8_table = false;
};

bool parse_header(const std::vector<uint8_t>& d, PsfLayout& l) {
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    l.header = 4;
    l.glyph_count = (d[2] & 0x01) ? 512 : 256;
    l.has_table = (d[2] & 0x06) != 0;
    l.glyph_bytes = l.height = d[3];
    l.width = 8;
    return true;
  }
  if (d.size() >= 32 && le32(d.data()) == 0x864AB572u) {
    l.header = le32(&d[8]);
    l.has_table = (le32(&d[12]) & 1) != 0;
    l.utf8_table = true;
    l.glyph_count = le32(&d[16]);
    l.glyph_bytes = le32(&d[20]);
    l.height = le32(&d[24]);
    l.width = le32(&d[28]);
    return l.header >= 32 && l.glyph_count <= 65536;
  }
  return false;
}

// Maps Unicode characters to glyph numbers from the table after the glyphs.
std::map<uint32_t, size_t> read_unicode_table(const std::vector<uint8_t>& d, const PsfLayout& l,
                                              size_t table_start) {
  std::map<uint32_t, size_t> map;
  const uint8_t* p = d.data() + table_start;
  const uint8_t* end = d.data() + d.size();
  for (size_t glyph = 0; glyph < l.glyph_count && p < end; ++glyph) {
    bool in_sequence = false;  // characters of a combining sequence are not single characters
    if (l.utf8_table) {
      while (p < end && *p != 0xFF) {
        if (*p == 0xFE) {
          in_sequence = true;
          ++p;
          continue;
        }
        const uint32_t cp = next_utf8(p, end);
        if (!in_sequence && cp != 0xFFFFFFFF) map.emplace(cp, glyph);
      }
      ++p;
    } else {
      while (p + 1 < end) {
        const uint16_t v = static_cast<uint16_t>(p[0] | (p[1] << 8));
        p += 2;
        if (v == 0xFFFF) break;
        if (v == 0xFFFE)
          in_sequence = true;
        else if (!in_sequence)
          map.emplace(v, glyph);
      }
    }
  }
  return map;
}

}  // namespace

uint16_t cp437_to_unicode(uint8_t code) {
  if (code < 0x20) return kLow[code];
  if (code < 0x7F) return code;
  if (code == 0x7F) return 0x2302;
  return kHigh[code - 0x80];
}

bool VgaFont::load(const std::string& path) {
  glyphs_ = {};
  loaded_ = false;
  std::vector<uint8_t> data;
  PsfLayout l;
  if (!read_whole(path, data) || !parse_header(data, l)) return false;
  if (l.width != kWidth || l.height != kHeight || l.glyph_bytes != kHeight) return false;
  const size_t table_start = l.header + l.glyph_count * l.glyph_bytes;
  if (table_start > data.size()) return false;
  std::map<uint32_t, size_t> by_unicode;
  if (l.has_table) by_unicode = read_unicode_table(data, l, table_start);
  for (int code = 0; code < 256; ++code) {
    size_t glyph = static_cast<size_t>(code);  // without a table the font is in PC order
    if (l.has_table) {
      const auto it = by_unicode.find(cp437_to_unicode(static_cast<uint8_t>(code)));
      if (it == by_unicode.end()) continue;
      glyph = it->second;
    }
    if (glyph >= l.glyph_count) continue;
    std::memcpy(glyphs_[code].data(), &data[l.header + glyph * l.glyph_bytes], kHeight);
  }
  loaded_ = true;
  return true;
}

void render_text_screen(const TextScreen& screen, const VgaFont& font, gfx::Surface& surface) {
  const int width = TextScreen::kColumns * VgaFont::kWidth;
  const int height = TextScreen::kRows * VgaFont::kHeight;
  if (surface.width != width || surface.height != height) surface.resize(width, height);
  for (int row = 0; row < TextScreen::kRows; ++row) {
    for (int col = 0; col < TextScreen::kColumns; ++col) {
      const auto& g = font.glyph(screen.at(col, row));
      const uint8_t attribute = screen.attribute_at(col, row);
      const uint8_t ink = attribute & 0x0F, paper = (attribute >> 4) & 0x07;
      for (int y = 0; y < VgaFont::kHeight; ++y) {
        uint8_t* out = surface.row(row * VgaFont::kHeight + y) + col * VgaFont::kWidth;
        for (int x = 0; x < VgaFont::kWidth; ++x) out[x] = (g[y] & (0x80 >> x)) ? ink : paper;
      }
    }
  }
  if (!screen.cursor_visible()) return;
  const uint8_t cursor_ink =
      screen.attribute_at(screen.cursor_column(), screen.cursor_row()) & 0x0F;
  for (int y = VgaFont::kHeight - 3; y < VgaFont::kHeight - 1; ++y) {
    uint8_t* out = surface.row(screen.cursor_row() * VgaFont::kHeight + y) +
                   screen.cursor_column() * VgaFont::kWidth;
    std::memset(out, cursor_ink, VgaFont::kWidth);
  }
}

gfx::Palette256 text_screen_palette(const TextScreen& screen) {
  // The sixteen colours of the PC's text mode, as 8-bit intensities.
  static const std::array<gfx::Rgb, 16> colours = [] {
    std::array<gfx::Rgb, 16> c{};
    for (int i = 0; i < 16; ++i) {
      const uint8_t low = (i & 8) ? 0x55 : 0x00, high = (i & 8) ? 0xFF : 0xAA;
      c[i] = {(i & 4) ? high : low, (i & 2) ? high : low, (i & 1) ? high : low};
    }
    c[6].g = 0x55;  // brown, not dark yellow
    return c;
  }();
  // Only the colours on the screen are set, so a screen of plain text keeps the palette of
  // plain text (black and light grey) that recorded frames were made with.
  std::array<bool, 16> used{};
  used[0] = true;
  for (int row = 0; row < TextScreen::kRows; ++row) {
    for (int col = 0; col < TextScreen::kColumns; ++col) {
      const uint8_t attribute = screen.attribute_at(col, row);
      used[attribute & 0x0F] = true;
      used[(attribute >> 4) & 0x07] = true;
    }
  }
  gfx::Palette256 p{};
  for (int i = 0; i < 16; ++i)
    if (used[static_cast<size_t>(i)]) p[static_cast<size_t>(i)] = colours[static_cast<size_t>(i)];
  return p;
}

}  // namespace brix::console
