// The 16x16 cells of font 0's GB2312 codes, made from unifont's glyphs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tools/fonts/unifont_hex.h"

namespace brix::tools {

using GbCell = std::array<uint8_t, 32>;  // 16 rows of two bytes, most significant bit leftmost

// The Unicode character of a GB2312 pair, through iconv; nullopt for an unassigned pair.
std::optional<char32_t> gb2312_code_point(uint8_t lead, uint8_t trail);

// The cell of a character: wide glyphs as they are, narrow ones centred.
GbCell gb_cell(const HexGlyph& glyph);

// What an unassigned pair, or a character unifont lacks, shows: a hollow square.
GbCell missing_gb_cell();

}  // namespace brix::tools
