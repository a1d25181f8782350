/*
 * Writes the converted picture: the depth byte at offset 0, ten bytes of sizes and kNorColor at 1,
 * the palette at 11 and the pixels right behind it. convert_picture does this in file order and
 * prints the report as it goes. Refusals over the header layout or the pixel coding come before
 * the first write, but damage in run-length pixels shows only once the header and palette are out,
 * so a caller must not keep the output of a refused_unreadable run.
 */
#include "bmpconv/picture_conversion.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "bmpconv/plain_pixels.h"
#include "bmpconv/run_length_pixels.h"

namespace bmpconv {
namespace {

// The most that the two bytes for each side can hold in the output.
constexpr std::uint64_t kLargestSide = 65535;

// snprintf returns the length the whole text would need, so the minimum keeps write inside the
// buffer; a longer line is cut at 127 characters.
template <typename... Values>
void print(std::ostream& report, const char* format, Values... values) {
  char line[128];
  const int length = std::snprintf(line, sizeof line, format, values...);
  report.write(line, std::min<int>(length, sizeof line - 1));
}

bool compressed(const BmpHeaderFields& fields) {
  return fields.coding != PixelCoding::plain;
}

// Tests in the same order as refuses_pixel_coding, so the last branch is left with pictures that
// have a side over 65535. A new reason to refuse needs a branch here too.
void print_coding_refusal(std::ostream& report, const BmpHeaderFields& fields) {
  if (fields.coding == PixelCoding::unknown) {
    // Widened to unsigned because a stream prints a uint8_t as a character.
    report << "\nYour file's pixels are compressed in a way bmpconv cannot read (compression "
           << fields.compression << " at " << unsigned{fields.bits_per_pixel}
           << " bits per pixel): it reads plain pixels, RLE8 at 8 and RLE4 at 4 bits per "
              "pixel.\n";
  } else if (fields.top_down) {
    report << "\nYour file is stored top-down with compressed pixels, which a bmp file cannot "
              "be.\n";
  } else {
    report << "\nYour file is compressed and larger than a picture file holds: at most 65535 x "
              "65535 pixels.\n";
  }
}

void print_header_refusal(std::ostream& report, const BmpHeaderFields& fields) {
  report << "\nYour file's information header is " << fields.info_header_size
         << " bytes long, a size bmpconv cannot read: it reads headers of 12, 40, 52, 56, 64, "
            "108 and 124 bytes.\n";
}

// The table holds n entries whatever the header's count of colours in use says: entries past
// that count are the bytes that follow, which no pixel of a sound picture refers to.
void write_palette(const BmpHeaderFields& fields, ByteSource& source,
                   file_replacement::ByteSink& destination, unsigned colours) {
  const unsigned entry = fields.colour_entry_size;
  // Sized for the larger case, 256 entries of 4 bytes; entries of 3 bytes fill only 768 of them.
  std::array<std::uint8_t, 4 * 256> table{};
  const std::size_t got =
      source.read_at(fields.colour_table_offset, {table.data(), std::size_t{entry} * colours});
  // A source that ends inside the table leaves the remaining colours made of kMissingByte.
  std::fill(table.begin() + static_cast<std::ptrdiff_t>(got), table.end(), kMissingByte);
  std::array<std::uint8_t, 3 * 256> triples{};
  for (unsigned i = 0; i < colours; ++i) {
    // The source stores blue, green, red and the output red, green, blue, so bytes 10 20 30 leave
    // as 30 20 10, each combined with the key. A fourth byte in the source entry is skipped.
    triples[3 * i] = table[entry * i + 2] ^ kPictureScrambleKey;
    triples[3 * i + 1] = table[entry * i + 1] ^ kPictureScrambleKey;
    triples[3 * i + 2] = table[entry * i] ^ kPictureScrambleKey;
  }
  destination.write_at(11, {triples.data(), 3 * colours});
}

bool refuses_pixel_coding(const BmpHeaderFields& fields) {
  // Plain pixels pass at any size; the picture then takes the low 16 bits of each side.
  if (!compressed(fields)) return false;
  return fields.coding == PixelCoding::unknown || fields.top_down ||
         fields.full_width > kLargestSide || fields.full_height > kLargestSide;
}

}  // namespace

// Judges by the header fields alone, so a caller can ask before it touches the destination.
bool refuses_before_writing(const BmpHeaderFields& fields) {
  return fields.layout == HeaderLayout::unknown || refuses_pixel_coding(fields);
}

PictureRun convert_picture(const BmpHeaderFields& fields, ByteSource& source,
                           file_replacement::ByteSink& destination, std::ostream& report,
                           std::size_t block_size) {
  // The size and depth fields were never read for this layout, so nothing about them is printed.
  if (fields.layout == HeaderLayout::unknown) {
    print_header_refusal(report, fields);
    return PictureRun::refused_unreadable;
  }
  const unsigned width = fields.width;
  const unsigned height = fields.height;
  print(report, "\npic data offset:[0x%x]\n", static_cast<unsigned>(fields.pixel_data_offset));
  print(report, "         colors:2**[0x%x]\n", static_cast<unsigned>(fields.bits_per_pixel));
  unsigned colours = 0;
  if (fields.bits_per_pixel == 8) colours = 256;
  if (fields.bits_per_pixel == 4) colours = 16;
  // Stands before the first write. Depths other than 4 and 8 skip it and get the colour depth
  // message below instead.
  if (colours != 0 && refuses_pixel_coding(fields)) {
    print_coding_refusal(report, fields);
    return PictureRun::refused_unreadable;
  }

  const std::uint8_t depth = fields.bits_per_pixel ^ kPictureScrambleKey;
  // Written before the depth is judged, so a picture of another depth still yields this one byte.
  destination.write_at(0, {&depth, 1});
  if (colours == 0) {
    report << "\nYour file is not a 16 or 256 colors bmp file.\n";
    return PictureRun::refused_colour_depth;
  }

  print(report, "          width:[0x%x=%u]\n", width, width);
  print(report, "         height:[0x%x=%u]\n", height, height);
  std::array<std::uint8_t, 10> header{};
  // Low byte first: a width of 640 (0x280) gives 0x80 then 0x02, before the key is applied.
  header[0] = static_cast<std::uint8_t>(width) ^ kPictureScrambleKey;
  header[1] = static_cast<std::uint8_t>(width >> 8) ^ kPictureScrambleKey;
  header[2] = static_cast<std::uint8_t>(height) ^ kPictureScrambleKey;
  header[3] = static_cast<std::uint8_t>(height >> 8) ^ kPictureScrambleKey;
  // Copied in without the key, and must fit the six bytes left in the block.
  std::copy(kNorColor.begin(), kNorColor.end(), header.begin() + 4);
  destination.write_at(1, header);

  print(report, "   Palette size:[%u]x[3]\n", colours);
  write_palette(fields, source, destination, colours);

  // Cannot overflow: 65535 x 65535 is 4294836225, just under 2^32.
  const std::uint32_t pixels = static_cast<std::uint32_t>(width) * height;
  // Two pixels share a byte at 16 colours: 640 x 480 takes 307200 bytes at 256 colours and 153600
  // at 16.
  const std::uint32_t size = colours == 256 ? pixels : pixels >> 1;
  print(report, "  pic data size:[%lu=%luk]\n", static_cast<unsigned long>(size),
        static_cast<unsigned long>(size / 1024));
  report << "\n\nDeal with Palette....\n";
  // Right behind the palette: 11 + 768 = 779 for 256 colours, 11 + 48 = 59 for 16.
  const std::uint64_t at = 11 + 3 * colours;
  if (!compressed(fields)) {
    append_plain_pixels(fields, source, size, at, destination, block_size);
    return PictureRun::converted;
  }
  // A returned text names the damage; an empty result means the pixels were decoded.
  const std::optional<std::string> damage =
      append_run_length_pixels(fields, source, size, at, destination, block_size);
  if (!damage) return PictureRun::converted;
  report << "\nYour file's compressed pixels are damaged: " << *damage << ".\n";
  return PictureRun::refused_unreadable;
}

}  // namespace bmpconv
