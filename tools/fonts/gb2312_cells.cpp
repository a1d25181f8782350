#include "tools/fonts/gb2312_cells.h"

#include <iconv.h>

namespace brix::tools {
namespace {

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
  if (r == static_cast<size_t>(-1) || il != 0 || sizeof out - ol != 4) return std::nullopt;
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 |
                               static_cast<uint32_t>(out[3]) << 24);
}

GbCell gb_cell(const HexGlyph& g) {
  if (g.wide) return g.rows;
  GbCell cell{};
  for (int y = 0; y < 16; ++y) put_row(cell, y, static_cast<unsigned>(g.rows[y]) << 4);
  return cell;
}

GbCell missing_gb_cell() {
  GbCell cell{};
  for (int y = 1; y < 15; ++y) put_row(cell, y, (y == 1 || y == 14) ? 0x7FFE : 0x4002);
  return cell;
}

}  // namespace brix::tools
