// Turns a 16- or 256-colour BMP into the scrambled picture file: an 11-byte header, the palette
// as red-green-blue triples, and the pixel data.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "bmpconv/bmp_header.h"
#include "bmpconv/picture_io.h"
#include "file_replacement/byte_sink.h"

namespace bmpconv {

// Combined by exclusive-or with the header's first five bytes and with every palette byte.
inline constexpr std::uint8_t kPictureScrambleKey = 0x5A;
// Palette indices the readers of the file expect at offsets 5 to 10, stored plain.
inline constexpr std::array<std::uint8_t, 6> kNorColor{246, 24, 20, 26, 16, 31};

enum class PictureRun {
  converted,
  refused_colour_depth,  // the destination holds one byte, as the format's readers expect
  // an information header or compressed pixels that cannot be read: nothing is to be kept
  refused_unreadable,
};

// Whether the run refuses the picture before writing anything (an information header of a size
// it cannot read, a compression that cannot be decoded, a compressed picture stored top-down or
// too large for the file's header); run-length lists are checked only when decoded.
bool refuses_before_writing(const BmpHeaderFields& fields);

// Whether the pixels must be decoded to learn whether the run refuses them.
inline bool needs_decoding(const BmpHeaderFields& fields) {
  return fields.coding == PixelCoding::rle8 || fields.coding == PixelCoding::rle4;
}

// Writes the whole scrambled picture file to destination and prints report lines 2 to 8, or a
// refusal: of a colour depth other than 4 or 8 bits (after which destination holds one byte),
// or of a header or pixels it cannot read (after which destination holds nothing worth keeping).
// Pixels stream in blocks of block_size; tests choose small ones to cross many block ends.
PictureRun convert_picture(const BmpHeaderFields& fields, ByteSource& source,
                           file_replacement::ByteSink& destination, std::ostream& report,
                           std::size_t block_size = kBlockSize);

}  // namespace bmpconv
