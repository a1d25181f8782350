// Generates the C++ source of font 0: the 8x8 glyphs of the 256 codes of the PC character
// set, taken from a console font through its Unicode table, and a 16x16 glyph for every
// GB2312 code, taken from unifont through iconv.
//   make_font0_source <console font .psf[.gz]> <unifont.hex> <output .cpp>
#include <iconv.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/text/font0_glyphs.h"
#include "tools/fonts/console_font.h"

namespace {

using brix::gfx::kGbLeadCount;
using brix::gfx::kGbTrailCount;

// The picture characters the PC shows for codes 1-31 and 127, where IBM437 converters
// give control codes.
constexpr char32_t kCp437Low[32] = {0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
                                    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
                                    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
                                    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr char32_t kCp437House = 0x2302;

// Codes the PC character set shows as empty cells.
bool blank_in_cp437(int code) {
  return code == 0 || code == 32 || code == 255;
}

// A visible mark for a code the console font lacks: a hollow square with a centre dot.
constexpr std::array<uint8_t, 8> kMissing8 = {0x00, 0x7E, 0x42, 0x5A, 0x5A, 0x42, 0x7E, 0x00};

// Characters of the PC set the Debian 8x8 console font lacks: a close shape it has, or
// our own drawing.
struct StandIn {
  char32_t wanted;
  char32_t similar;  // 0: use `drawn`
  bool mirrored;     // similar, flipped left to right
  std::array<uint8_t, 8> drawn;
};
constexpr StandIn kStandIns[] = {
    {0x25BA, 0x25B6, false, {}},  // black right-pointing pointer: triangle
    {0x25C4, 0x25C0, false, {}},  // black left-pointing pointer: triangle
    {0x2310, 0x00AC, true, {}},   // reversed not sign
    {0x20A7, 0, false, {0xF8, 0xCC, 0xCC, 0xFA, 0xC6, 0xCF, 0xC6, 0xC7}},  // peseta
    {0x221E, 0, false, {0x00, 0x00, 0x66, 0x99, 0x99, 0x66, 0x00, 0x00}},  // infinity
    {0x2229, 0, false, {0x00, 0x3C, 0x66, 0x66, 0x66, 0x66, 0x00, 0x00}},  // intersection
    {0x2261, 0, false, {0x00, 0x7E, 0x00, 0x7E, 0x00, 0x7E, 0x00, 0x00}},  // identical to
};

uint8_t mirror_byte(uint8_t b) {
  uint8_t m = 0;
  for (int i = 0; i < 8; ++i)
    if (b & (1 << i)) m = static_cast<uint8_t>(m | (0x80 >> i));
  return m;
}

// The console font's glyph for a code point, or a stand-in; nullopt when neither exists.
std::optional<std::array<uint8_t, 8>> pc_glyph(const brix::tools::ConsoleFont& font, char32_t cp) {
  std::array<uint8_t, 8> g{};
  const auto copy = [&](char32_t c, bool mirrored) {
    const auto it = font.glyph_of.find(c);
    if (it == font.glyph_of.end()) return false;
    std::memcpy(g.data(), font.glyph(it->second), 8);
    if (mirrored)
      for (auto& b : g) b = mirror_byte(b);
    return true;
  };
  if (copy(cp, false)) return g;
  for (const StandIn& s : kStandIns) {
    if (s.wanted != cp) continue;
    if (!s.similar) return s.drawn;
    if (copy(s.similar, s.mirrored)) return g;
  }
  return std::nullopt;
}

std::optional<char32_t> convert_to_ucs(const char* charset, const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-32LE", charset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in = bytes;
  char out[16];
  char* ip = in.data();
  char* op = out;
  size_t il = in.size(), ol = sizeof out;
  const size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1) || il != 0 || sizeof out - ol != 4) return std::nullopt;
  return static_cast<char32_t>(static_cast<uint8_t>(out[0]) | static_cast<uint8_t>(out[1]) << 8 |
                               static_cast<uint8_t>(out[2]) << 16 |
                               static_cast<uint32_t>(static_cast<uint8_t>(out[3])) << 24);
}

char32_t cp437_code_point(int code) {
  if (code < 32) return kCp437Low[code];
  if (code == 127) return kCp437House;
  if (code < 127) return static_cast<char32_t>(code);
  return convert_to_ucs("IBM437", std::string(1, static_cast<char>(code))).value_or(0xFFFD);
}

// Unifont glyphs by code point, only those asked for: 16 rows of 8 or 16 pixels.
struct HexGlyph {
  bool wide = false;
  std::array<uint8_t, 32> rows{};  // narrow: one byte per row; wide: two
};

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool read_unifont(const std::string& path, std::map<char32_t, HexGlyph>* wanted) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const char32_t cp = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
    auto it = wanted->find(cp);
    if (it == wanted->end()) continue;
    const std::string hex = line.substr(colon + 1);
    if (hex.size() != 32 && hex.size() != 64) continue;
    HexGlyph g;
    g.wide = hex.size() == 64;
    for (size_t i = 0; i < hex.size() / 2; ++i) {
      const int hi = hex_digit(hex[2 * i]), lo = hex_digit(hex[2 * i + 1]);
      if (hi < 0 || lo < 0) return false;
      g.rows[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    it->second = g;
  }
  return true;
}

// A 16x16 cell, two bytes per row: narrow glyphs centred, missing ones a hollow square.
std::array<uint8_t, 32> cell16(const HexGlyph* g) {
  std::array<uint8_t, 32> cell{};
  if (!g) {
    for (int y = 1; y < 15; ++y) {
      const unsigned row = (y == 1 || y == 14) ? 0x7FFE : 0x4002;
      cell[2 * y] = static_cast<uint8_t>(row >> 8);
      cell[2 * y + 1] = static_cast<uint8_t>(row & 0xFF);
    }
    return cell;
  }
  if (g->wide) return g->rows;
  for (int y = 0; y < 16; ++y) {
    const unsigned row = static_cast<unsigned>(g->rows[y]) << 4;
    cell[2 * y] = static_cast<uint8_t>(row >> 8);
    cell[2 * y + 1] = static_cast<uint8_t>(row & 0xFF);
  }
  return cell;
}

void write_bytes(std::FILE* out, const uint8_t* p, size_t n) {
  std::fputc('"', out);
  for (size_t i = 0; i < n; ++i) std::fprintf(out, "\\x%02X", p[i]);
  std::fputs("\"\n", out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_font0_source <console font> <unifont.hex> <output.cpp>\n");
    return 2;
  }
  std::string error;
  const auto console = brix::tools::read_console_font(argv[1], &error);
  if (!console || console->height != 8) {
    std::fprintf(stderr, "make_font0_source: %s\n",
                 console ? "console font is not 8 rows high" : error.c_str());
    return 1;
  }

  std::array<std::array<uint8_t, 8>, 256> small{};
  int substituted = 0;
  for (int code = 0; code < 256; ++code) {
    if (blank_in_cp437(code)) continue;
    const auto glyph = pc_glyph(*console, cp437_code_point(code));
    bool blank = true;
    if (glyph) {
      small[code] = *glyph;
      for (uint8_t b : small[code]) blank = blank && b == 0;
    }
    if (blank) {
      small[code] = kMissing8;
      ++substituted;
    }
  }

  std::map<char32_t, HexGlyph> wanted;
  std::vector<std::optional<char32_t>> gb(kGbLeadCount * kGbTrailCount);
  for (int lead = 0; lead < kGbLeadCount; ++lead)
    for (int trail = 0; trail < kGbTrailCount; ++trail) {
      const std::string pair = {static_cast<char>(0xA1 + lead), static_cast<char>(0xA1 + trail)};
      auto cp = convert_to_ucs("GB2312", pair);
      gb[static_cast<size_t>(lead * kGbTrailCount + trail)] = cp;
      if (cp) wanted.emplace(*cp, HexGlyph{});
    }
  if (!read_unifont(argv[2], &wanted)) {
    std::fprintf(stderr, "make_font0_source: cannot read %s\n", argv[2]);
    return 1;
  }

  const std::string out_path = argv[3], tmp = out_path + ".tmp";
  std::FILE* out = std::fopen(tmp.c_str(), "w");
  if (!out) {
    std::fprintf(stderr, "make_font0_source: cannot write %s\n", tmp.c_str());
    return 1;
  }
  std::fputs(
      "// Generated by make_font0_source; do not edit.\n#include "
      "\"platform/graphics/text/font0_glyphs.h\"\n\n"
      "namespace brix::gfx {\n\nconst uint8_t kFont0Glyphs8[256][8] = {\n",
      out);
  for (const auto& g : small) {
    std::fputs("    {", out);
    for (size_t i = 0; i < 8; ++i) std::fprintf(out, "0x%02X%s", g[i], i < 7 ? ", " : "");
    std::fputs("},\n", out);
  }
  std::fputs("};\n\nconst unsigned char kGb2312Glyphs16[kGbGlyphBytes + 1] =\n", out);
  // Unassigned cells show the hollow square by design; only assigned characters unifont
  // lacks are worth a word.
  int lacking = 0;
  for (const auto& cp : gb) {
    const HexGlyph* g = nullptr;
    if (cp) {
      const HexGlyph& h = wanted.at(*cp);
      bool any = h.wide;
      for (uint8_t b : h.rows) any = any || b != 0;
      // unifont draws the ideographic space blank; that is right, keep it
      if (any || *cp == 0x3000) g = &h;
      if (!g) ++lacking;
    }
    const auto cell = cell16(g);
    write_bytes(out, cell.data(), cell.size());
  }
  std::fputs(";\n\n}  // namespace brix::gfx\n", out);
  const bool ok = std::fclose(out) == 0;
  if (!ok || std::rename(tmp.c_str(), out_path.c_str()) != 0) {
    std::fprintf(stderr, "make_font0_source: cannot write %s\n", out_path.c_str());
    std::remove(tmp.c_str());
    return 1;
  }
  if (substituted || lacking)
    std::printf(
        "make_font0_source: the fonts lack %d PC codes and %d GB2312 characters; they show as "
        "a hollow square\n",
        substituted, lacking);
  return 0;
}
