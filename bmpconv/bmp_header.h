// The BMP fields the conversion reads, at their fixed offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "bmpconv/picture_io.h"

namespace bmpconv {

// The source must hold at least this much for the fields at offsets 10 to 28.
inline constexpr std::size_t kHeaderFieldsLength = 29;
// An information header of at least this size has a signed height and a compression field.
inline constexpr std::uint32_t kInfoHeaderSize = 40;

enum class PixelCoding {
  plain,    // compression 0, or no compression field
  rle8,     // compression 1 at 8 bits per pixel
  rle4,     // compression 2 at 4 bits per pixel
  unknown,  // any other compression, or a run-length coding at the other depth
};

struct BmpHeaderFields {
  std::uint32_t pixel_data_offset = 0;  // offset 10
  std::uint16_t width = 0;              // offset 18, low 16 bits
  // The picture's rows, low 16 bits: of the field at offset 22, or of its magnitude when the
  // picture is stored top-down.
  std::uint16_t height = 0;
  std::uint8_t bits_per_pixel = 0;  // offset 28, low byte
  std::uint32_t full_width = 0;     // offset 18, all 32 bits: the rows' stride in the source
  std::uint64_t full_height = 0;    // the magnitude of the height field, all its bits
  bool top_down = false;            // a negative height in an information header
  std::uint32_t compression = 0;    // offset 30, when the header has the field and the source it
  PixelCoding coding = PixelCoding::plain;
};

// Reads the header fields; nothing when the source ends before offset 29. The signed height and
// the compression are read only behind an information header of 40 bytes or more (the size at
// offset 14); a source that ends before the compression field holds plain pixels.
std::optional<BmpHeaderFields> read_header_fields(ByteSource& source);

// The length of one row of the source's pixel array: the pixels, padded to four bytes.
std::uint64_t source_row_stride(const BmpHeaderFields& fields);

}  // namespace bmpconv
