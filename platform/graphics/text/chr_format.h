// The classic stroked-font file layout (little-endian): file header with magic and
// description, stroke header, glyph offsets, advance widths and stroke words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/text/stroked_font.h"

namespace brix::gfx {

// Finest units a font may have: this many per pixel of its design size. A font with finer
// units than pixels carries our mark in the file header's zero padding (its last four bytes:
// "BXU" and the number); other files draw one unit as one pixel at the design size.
constexpr int kMaxUnitsPerPixel = 8;

// Largest file the loader reads: the 16-bit data size cannot describe more.
constexpr size_t kMaxChrFileSize = 0x80 + 0x10000 + 0x1000;

// Parses a whole file; nullopt when any magic, length or offset is wrong, a glyph's strokes
// run past the data, or the units mark gives a number outside 2-kMaxUnitsPerPixel. Bytes after
// the data the header describes are ignored.
std::optional<StrokedFont> decode_chr_file(std::span<const uint8_t> file);

// Writes a font in the same layout, with `description` in the file header (at most 100
// characters, no 0x1A), and the units mark when the font's units are finer than pixels.
// Round-trips through decode_chr_file.
std::vector<uint8_t> encode_chr_file(const StrokedFont& font, const std::string& description);

}  // namespace brix::gfx
