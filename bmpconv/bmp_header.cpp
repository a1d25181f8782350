#include "bmpconv/bmp_header.h"

#include <array>

namespace bmpconv {
namespace {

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

}  // namespace

std::optional<BmpHeaderFields> read_header_fields(ByteSource& source) {
  std::array<std::uint8_t, 34> header{};
  const std::size_t got = source.read_at(0, header);
  if (got < kHeaderFieldsLength) return std::nullopt;
  BmpHeaderFields fields;
  fields.pixel_data_offset = little_endian(&header[10], 4);
  fields.full_width = little_endian(&header[18], 4);
  fields.width = static_cast<std::uint16_t>(fields.full_width);
  fields.bits_per_pixel = header[28];
  const std::uint32_t height = little_endian(&header[22], 4);
  fields.full_height = height;
  const bool info_header = little_endian(&header[14], 4) >= kInfoHeaderSize;
  if (info_header && (height & 0x80000000u) != 0) {
    fields.top_down = true;
    fields.full_height = 0x100000000ull - height;
  }
  fields.height = static_cast<std::uint16_t>(fields.full_height);
  if (info_header && got == header.size()) {
    fields.compression = little_endian(&header[30], 4);
    fields.coding = coding_of(fields.compression, fields.bits_per_pixel);
  }
  return fields;
}

std::uint64_t source_row_stride(const BmpHeaderFields& fields) {
  return (std::uint64_t{fields.full_width} * fields.bits_per_pixel + 31) / 32 * 4;
}

}  // namespace bmpconv
