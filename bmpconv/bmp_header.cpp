/*
 * Turns the first 34 bytes of a bmp file into BmpHeaderFields. read_header_fields reads them in
 * one go, and the information header's size then picks the layout, which decides where width,
 * height and bit count are taken from. Each later step relies on that choice, so an unknown layout
 * returns with the size fields still at their defaults. source_row_stride works from the full
 * width, not the 16-bit one.
 */
#include "bmpconv/bmp_header.h"

#include <array>

namespace bmpconv {
namespace {

// Folds the bytes in from last to first, so the first ends up lowest: 36 04 (hex) gives 0x0436 =
// 1078. A count above 4 would shift the leading bytes out.
std::uint32_t little_endian(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

PixelCoding coding_of(std::uint32_t compression, std::uint8_t bits_per_pixel) {
  if (compression == 0) return PixelCoding::plain;
  if (compression == kRle8 && bits_per_pixel == 8) return PixelCoding::rle8;
  if (compression == kRle4 && bits_per_pixel == 4) return PixelCoding::rle4;
  return PixelCoding::unknown;
}

constexpr std::uint32_t kCoreHeaderSize = 12;

HeaderLayout layout_of(std::uint32_t info_header_size) {
  switch (info_header_size) {
    case kCoreHeaderSize:
      return HeaderLayout::core;
    case kInfoHeaderSize:
    case 52:   // with the red, green and blue masks
    case 56:   // and the alpha mask
    case 64:   // OS/2's second form
    case 108:  // with the colour space
    case 124:  // and the rendering intent and a colour profile
      return HeaderLayout::info;
    default:
      return HeaderLayout::unknown;
  }
}

// The core header holds 16-bit sizes and the bit count where the others hold the height.
BmpHeaderFields core_fields(BmpHeaderFields fields, const std::uint8_t* header) {
  fields.full_width = little_endian(&header[18], 2);
  fields.width = static_cast<std::uint16_t>(fields.full_width);
  fields.full_height = little_endian(&header[20], 2);
  fields.height = static_cast<std::uint16_t>(fields.full_height);
  fields.bits_per_pixel = header[24];
  fields.colour_entry_size = 3;
  return fields;
}

}  // namespace

std::optional<BmpHeaderFields> read_header_fields(ByteSource& source) {
  // 34 bytes reach just past the compression field at 30 to 33. A source of 29 to 33 bytes still
  // passes, and its pixels count as plain.
  std::array<std::uint8_t, 34> header{};
  const std::size_t got = source.read_at(0, header);
  if (got < kHeaderFieldsLength) return std::nullopt;
  BmpHeaderFields fields;
  fields.pixel_data_offset = little_endian(&header[10], 4);
  fields.info_header_size = little_endian(&header[14], 4);
  fields.layout = layout_of(fields.info_header_size);
  // Summed in 64 bits, so a huge header size cannot wrap round to a small offset.
  fields.colour_table_offset = 14 + std::uint64_t{fields.info_header_size};
  if (fields.layout == HeaderLayout::unknown) return fields;  // refused before it is read further
  if (fields.layout == HeaderLayout::core) return core_fields(fields, header.data());
  fields.full_width = little_endian(&header[18], 4);
  fields.width = static_cast<std::uint16_t>(fields.full_width);
  fields.bits_per_pixel = header[28];
  const std::uint32_t height = little_endian(&header[22], 4);
  fields.full_height = height;
  // The top bit is the sign. Taking the value from 2^32 gives the magnitude: 0xFFFFFF38 becomes
  // 200, and even 0x80000000 fits in the 64-bit field.
  if ((height & 0x80000000u) != 0) {
    fields.top_down = true;
    fields.full_height = 0x100000000ull - height;
  }
  fields.height = static_cast<std::uint16_t>(fields.full_height);
  if (got == header.size()) {
    fields.compression = little_endian(&header[30], 4);
    fields.coding = coding_of(fields.compression, fields.bits_per_pixel);
  }
  return fields;
}

std::uint64_t source_row_stride(const BmpHeaderFields& fields) {
  // Rounds the row's bits up to whole 32-bit words: 10 pixels at 8 bits are 80 bits, (80 + 31) /
  // 32 = 3 words, 12 bytes.
  return (std::uint64_t{fields.full_width} * fields.bits_per_pixel + 31) / 32 * 4;
}

}  // namespace bmpconv
