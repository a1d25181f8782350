// The 16x16 cells of font 0's GB2312 codes, made from unifont's glyphs. Unifont draws about
// 300 symbols of rows 1-9 in 8 of the 16 columns; full-width fonts fill the cell with them, so
// they are widened here the way such fonts draw them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tools/fonts/unifont_hex.h"

namespace brix::tools {

using GbCell = std::array<uint8_t, 32>;  // 16 rows of two bytes, most significant bit leftmost

// The Unicode character of a GB2312 pair, through iconv; nullopt for an unassigned pair.
std::optional<char32_t> gb2312_code_point(uint8_t lead, uint8_t trail);

// The cell of a character from its unifont glyph. Wide glyphs stay as they are. Narrow ones:
// box-drawing lines and the horizontal bar reach the cell's left and right edges so that they
// join their neighbours (dashed ones stretched), arrows and geometric shapes are drawn at the
// cell's size, the ellipsis spreads over the cell, opening quotes sit in its right half and
// closing ones in its left half, and everything else is centred.
GbCell gb_cell(char32_t cp, const HexGlyph& glyph);

// What an unassigned pair, or a character unifont lacks, shows: a hollow square.
GbCell missing_gb_cell();

}  // namespace brix::tools
