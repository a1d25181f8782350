// The BMP fields the conversion reads: the file header's, and those of the information header
// whose size (at offset 14) says where they and the colour table lie.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "bmpconv/picture_io.h"

namespace bmpconv {

// The source must hold at least this much for the fields at offsets 10 to 28.
inline constexpr std::size_t kHeaderFieldsLength = 29;
// The information header most files have; its colour table starts at offset 54.
inline constexpr std::uint32_t kInfoHeaderSize = 40;

enum class HeaderLayout {
  // 12 bytes (OS/2): 16-bit width and height at 18 and 20, the bit count at 24, no compression;
  // colour entries of blue, green, red.
  core,
  // 40, 52, 56, 64 (OS/2), 108 or 124 bytes: the 40-byte header's fields, perhaps followed by
  // more; colour entries of blue, green, red and a reserved byte.
  info,
  // Any other size: where the fields and the colour table lie is not known.
  unknown,
};

enum class PixelCoding {
  plain,    // compression 0, or no compression field
  rle8,     // compression 1 at 8 bits per pixel
  rle4,     // compression 2 at 4 bits per pixel
  unknown,  // any other compression, or a run-length coding at the other depth
};

struct BmpHeaderFields {
  std::uint32_t pixel_data_offset = 0;               // offset 10
  std::uint32_t info_header_size = kInfoHeaderSize;  // offset 14
  HeaderLayout layout = HeaderLayout::info;
  std::uint16_t width = 0;  // low 16 bits
  // The picture's rows, low 16 bits: of the height field, or of its magnitude when the picture
  // is stored top-down.
  std::uint16_t height = 0;
  std::uint8_t bits_per_pixel = 0;  // low byte of the bit count
  std::uint32_t full_width = 0;     // all the width field's bits: the rows' stride in the source
  std::uint64_t full_height = 0;    // the magnitude of the height field, all its bits
  bool top_down = false;            // a negative height in an information header
  std::uint32_t compression = 0;    // offset 30, when the header has the field and the source it
  PixelCoding coding = PixelCoding::plain;
  // The colour table lies right behind the information header.
  std::uint64_t colour_table_offset = 14 + kInfoHeaderSize;
  unsigned colour_entry_size = 4;
};

// Reads the header fields; nothing when the source ends before offset 29. The signed height and
// the compression are read only from an information header that has them; a source that ends
// before the compression field holds plain pixels.
std::optional<BmpHeaderFields> read_header_fields(ByteSource& source);

// The length of one row of the source's pixel array: the pixels, padded to four bytes.
std::uint64_t source_row_stride(const BmpHeaderFields& fields);

}  // namespace bmpconv
