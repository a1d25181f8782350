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

// Copies the pixel bytes in blocks whose ends fall on multiples of the block size in the
// destination; bytes past the end of the source are 0xFF, so the destination keeps its length.
void append_pixels(ByteSource& source, std::uint64_t from, std::uint32_t size,
                   std::uint64_t destination_position, ByteSink& destination,
                   std::size_t block_size) {
  std::vector<std::uint8_t> block(block_size);
  bool source_ended = false;
  std::size_t unfilled = block.size();  // the block is 0xFF from here on
  std::uint64_t done = 0;
  while (done < size) {
    const std::uint64_t to_boundary = block_size - (destination_position + done) % block_size;
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(to_boundary, size - done));
    const std::size_t got = source_ended ? 0 : source.read_at(from + done, {block.data(), wanted});
    if (got < wanted) {
      source_ended = true;
      if (unfilled > got) {
        std::fill(block.begin() + static_cast<std::ptrdiff_t>(got),
                  block.begin() + static_cast<std::ptrdiff_t>(unfilled), kMissingByte);
      }
      unfilled = got;
    }
    destination.write({block.data(), wanted});
    done += wanted;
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
                           std::ostream& report, std::size_t block_size) {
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
  append_pixels(source, fields.pixel_data_offset, size, 11 + 3 * colours, destination,
                std::max<std::size_t>(block_size, 1));
  return PictureRun::converted;
}

}  // namespace bmpconv
