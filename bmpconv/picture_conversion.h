// Turns a 16- or 256-colour BMP into the scrambled picture file: an 11-byte header, the palette
// as red-green-blue triples, and the pixel data.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>

#include "picture_io.h"

namespace bmpconv {

// Combined by exclusive-or with the header's first five bytes and with every palette byte.
inline constexpr std::uint8_t kPictureScrambleKey = 0x5A;
// Palette indices the readers of the file expect at offsets 5 to 10, stored plain.
inline constexpr std::array<std::uint8_t, 6> kNorColor{246, 24, 20, 26, 16, 31};
// The colour table always starts here: a 14-byte file header and a 40-byte information header.
inline constexpr std::uint64_t kColourTableOffset = 54;
// The source must hold at least this much for the fields at offsets 10 to 28.
inline constexpr std::size_t kHeaderFieldsLength = 29;

// The BMP fields the conversion reads, at their fixed offsets.
struct BmpHeaderFields {
  std::uint32_t pixel_data_offset = 0;  // offset 10
  std::uint16_t width = 0;              // offset 18, low 16 bits
  std::uint16_t height = 0;             // offset 22, low 16 bits
  std::uint8_t bits_per_pixel = 0;      // offset 28, low byte
};

enum class PictureRun { converted, refused_colour_depth };

// Reads the header fields; nothing when the source ends before offset 29.
std::optional<BmpHeaderFields> read_header_fields(ByteSource& source);

// Writes the whole scrambled picture file to destination and prints report lines 2 to 8 (or the
// refusal of a colour depth other than 4 or 8 bits, after which destination holds one byte).
// Pixels stream in blocks of block_size; tests choose small ones to cross many block ends.
PictureRun convert_picture(const BmpHeaderFields& fields, ByteSource& source, ByteSink& destination,
                           std::ostream& report, std::size_t block_size = kBlockSize);

}  // namespace bmpconv
