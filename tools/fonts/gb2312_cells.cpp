/*
 * Builds 16x16 character cells from unifont glyphs and maps GB2312 byte pairs to code points. Wide
 * glyphs are used as they are, some symbols are drawn afresh, and the remaining narrow glyphs are
 * placed in the cell according to their code point.
 */
#include "tools/fonts/gb2312_cells.h"

#include <iconv.h>

#include "tools/fonts/full_width_symbols.h"

namespace brix::tools {
namespace {

enum class Placement { kCentred, kJoined, kStretched, kRightHalf, kLeftHalf };

// Where a narrow glyph goes in its cell.
Placement placement(char32_t cp) {
  switch (cp) {
    case 0x2015:  // ― the horizontal bar: "――" is one dash
      return Placement::kJoined;
    case 0x2504:  // ┄ ┅ ┈ ┉: horizontal dashes keep their rhythm across the cell
    case 0x2505:
    case 0x2508:
    case 0x2509:
      return Placement::kStretched;
    case 0x2018:  // ‘ “ open towards the text that follows
    case 0x201C:
      return Placement::kRightHalf;
    case 0x2019:  // ’ ” close the text before them
    case 0x201D:
      return Placement::kLeftHalf;
    default:
      // The dashes handled above also lie in this box-drawing range, so their cases must take
      // precedence.
      return cp >= 0x2500 && cp <= 0x257F ? Placement::kJoined : Placement::kCentred;
  }
}

// Bit 15 is the leftmost pixel, and the left byte is stored first.
void put_row(GbCell& cell, int y, unsigned bits) {
  cell[2 * y] = static_cast<uint8_t>(bits >> 8);
  cell[2 * y + 1] = static_cast<uint8_t>(bits & 0xFF);
}

}  // namespace

std::optional<char32_t> gb2312_code_point(uint8_t lead, uint8_t trail) {
  iconv_t cd = iconv_open("UTF-32LE", "GB2312");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  unsigned char out[8];
  char* ip = in;
  char* op = reinterpret_cast<char*>(out);
  size_t il = sizeof in, ol = sizeof out;
  const size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  // Both bytes must make exactly one character: two ASCII bytes would yield eight output bytes and
  // are refused. The pair 0xB0 0xA1 gives U+554A.
  if (r == static_cast<size_t>(-1) || il != 0 || sizeof out - ol != 4) return std::nullopt;
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                               static_cast<uint32_t>(out[3]) << 24);
}

GbCell gb_cell(char32_t cp, const HexGlyph& g) {
  if (g.wide) return g.rows;
  if (const auto drawn = full_width_symbol(cp)) return *drawn;
  const auto narrow = [&g](int x, int y) {
    return (g.rows[static_cast<size_t>(y)] >> (7 - x)) & 1;
  };
  GbCell cell{};
  for (int y = 0; y < 16; ++y) {
    unsigned bits = 0;
    for (int x = 0; x < 8; ++x) {
      if (!narrow(x, y)) continue;
      switch (placement(cp)) {
        case Placement::kStretched:
          // Each pixel is doubled: x = 3 gives 0x0300, columns 6 and 7.
          bits |= 0xC000u >> (2 * x);
          break;
        case Placement::kRightHalf:
          bits |= 0x80u >> x;
          break;
        case Placement::kLeftHalf:
          bits |= 0x8000u >> x;
          break;
        default:
          // Centres the glyph in columns 4 to 11, leaving four free on each side.
          bits |= 0x800u >> x;
          break;
      }
    }
    // Lines that run out at the glyph's edge run on to the cell's edge.
    if (placement(cp) == Placement::kJoined) {
      // Fills columns 0 to 3, and the next line columns 12 to 15, so neighbouring cells connect.
      if (narrow(0, y)) bits |= 0xF000;
      if (narrow(7, y)) bits |= 0x000F;
    }
    put_row(cell, y, bits);
  }
  return cell;
}

GbCell missing_gb_cell() {
  GbCell cell{};
  // A hollow box with a one-pixel margin: 0x7FFE sets columns 1 to 14, 0x4002 only those two.
  for (int y = 1; y < 15; ++y) put_row(cell, y, (y == 1 || y == 14) ? 0x7FFE : 0x4002);
  return cell;
}

}  // namespace brix::tools
