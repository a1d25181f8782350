#include "picture_conversion.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bmpconv {
namespace {

constexpr std::uint8_t kMissingByte = 0xFF;

std::uint32_t little_endian(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

template <typename... Values>
void print(std::ostream& report, const char* format, Values... values) {
  char line[128];
  const int length = std::snprintf(line, sizeof line, format, values...);
  report.write(line, std::min<int>(length, sizeof line - 1));
}

// Bytes past the end of the source read as 0xFF, so the destination keeps its full length.
void append_missing(ByteSink& destination, std::uint64_t count) {
  std::vector<std::uint8_t> block(
      static_cast<std::size_t>(std::min<std::uint64_t>(count, kBlockSize)), kMissingByte);
  while (count > 0) {
    const auto part = static_cast<std::size_t>(std::min<std::uint64_t>(count, block.size()));
    destination.write({block.data(), part});
    count -= part;
  }
}

void append_palette(ByteSource& source, ByteSink& destination, unsigned colours) {
  std::array<std::uint8_t, 4 * 256> table{};
  const std::size_t got = source.read_at(kColourTableOffset, {table.data(), 4 * colours});
  std::fill(table.begin() + static_cast<std::ptrdiff_t>(got), table.end(), kMissingByte);
  std::array<std::uint8_t, 3 * 256> triples{};
  for (unsigned i = 0; i < colours; ++i) {
    triples[3 * i] = table[4 * i + 2] ^ kPictureScrambleKey;
    triples[3 * i + 1] = table[4 * i + 1] ^ kPictureScrambleKey;
    triples[3 * i + 2] = table[4 * i] ^ kPictureScrambleKey;
  }
  destination.write({triples.data(), 3 * colours});
}

}  // namespace

std::optional<BmpHeaderFields> read_header_fields(ByteSource& source) {
  std::array<std::uint8_t, kHeaderFieldsLength> header{};
  if (source.read_at(0, header) < header.size()) return std::nullopt;
  BmpHeaderFields fields;
  fields.pixel_data_offset = little_endian(&header[10], 4);
  fields.width = static_cast<std::uint16_t>(little_endian(&header[18], 2));
  fields.height = static_cast<std::uint16_t>(little_endian(&header[22], 2));
  fields.bits_per_pixel = header[28];
  return fields;
}

PictureRun convert_picture(const BmpHeaderFields& fields, ByteSource& source, ByteSink& destination,
                           std::ostream& report) {
  const unsigned width = fields.width;
  const unsigned height = fields.height;
  print(report, "\npic data offset:[0x%x]\n", static_cast<unsigned>(fields.pixel_data_offset));
  print(report, "         colors:2**[0x%x]\n", static_cast<unsigned>(fields.bits_per_pixel));
  const std::uint8_t depth = fields.bits_per_pixel ^ kPictureScrambleKey;
  destination.write({&depth, 1});

  unsigned colours = 0;
  if (fields.bits_per_pixel == 8) colours = 256;
  if (fields.bits_per_pixel == 4) colours = 16;
  if (colours == 0) {
    report << "\nYour file is not a 16 or 256 colors bmp file.\n";
    return PictureRun::refused_colour_depth;
  }

  print(report, "          width:[0x%x=%u]\n", width, width);
  print(report, "         height:[0x%x=%u]\n", height, height);
  std::array<std::uint8_t, 10> header{};
  header[0] = static_cast<std::uint8_t>(width) ^ kPictureScrambleKey;
  header[1] = static_cast<std::uint8_t>(width >> 8) ^ kPictureScrambleKey;
  header[2] = static_cast<std::uint8_t>(height) ^ kPictureScrambleKey;
  header[3] = static_cast<std::uint8_t>(height >> 8) ^ kPictureScrambleKey;
  std::copy(kNorColor.begin(), kNorColor.end(), header.begin() + 4);
  destination.write(header);

  print(report, "   Palette size:[%u]x[3]\n", colours);
  append_palette(source, destination, colours);

  const std::uint32_t pixels = static_cast<std::uint32_t>(width) * height;
  const std::uint32_t size = colours == 256 ? pixels : pixels >> 1;
  print(report, "  pic data size:[%lu=%luk]\n", static_cast<unsigned long>(size),
        static_cast<unsigned long>(size / 1024));
  report << "\n\nDeal with Palette....\n";
  const std::uint64_t copied = destination.append_from(source, fields.pixel_data_offset, size);
  append_missing(destination, size - copied);
  return PictureRun::converted;
}

}  // namespace bmpconv
