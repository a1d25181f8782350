/*
 * Builds BMP files byte by byte and works out, from a BMP's bytes alone, the report and file a
 * conversion must give. Numbers go in through put and come out through field. The model reads the
 * header with field, which throws when a byte is missing, but the colour table and pixels with
 * byte_or_missing, so a source may end anywhere after its header fields.
 */
#include "tests/converters/picture_model.h"

#include <sstream>

namespace converter_test {
namespace {

// A missing colour byte is still scrambled afterwards, giving 0xFF ^ 0x5A = 0xA5, while a missing
// pixel byte stays 0xFF.
std::uint8_t byte_or_missing(const Bytes& file, std::uint64_t offset) {
  return offset < file.size() ? file[offset] : 0xFF;
}

std::string hex(std::uint64_t value) {
  std::ostringstream text;
  text << std::hex << value;
  return text.str();
}

}  // namespace

std::uint32_t field(const Bytes& file, std::size_t offset, int length) {
  std::uint32_t value = 0;
  // length may be at most 4, since a fifth byte would shift by 32. The bytes 36 04 00 00 (hex)
  // give 1078.
  for (int i = 0; i < length; ++i) value |= std::uint32_t{file.at(offset + i)} << (8 * i);
  return value;
}

Expected model(const Bytes& bmp, const std::string& from, const std::string& to) {
  const std::uint32_t offset = field(bmp, 10, 4);
  const std::uint32_t header_size = field(bmp, 14, 4);
  // The 12-byte core header holds 16-bit sizes, the bit count at 24 and 3-byte colour entries.
  const bool core = header_size == 12;
  const std::uint32_t width = field(bmp, 18, 2);
  const std::uint32_t height = field(bmp, core ? 20 : 22, 2);
  const std::uint8_t bits = bmp.at(core ? 24 : 28);
  // The file header takes 14 bytes, so the table starts at 26, 54 or 138 for information headers
  // of 12, 40 or 124 bytes.
  const std::uint64_t table = 14 + std::uint64_t{header_size};
  const std::uint64_t entry = core ? 3 : 4;
  Expected e;
  e.report = "\nTransform [" + from + "] to [" + to + "]....\n\npic data offset:[0x" + hex(offset) +
             "]\n         colors:2**[0x" + hex(bits) + "]\n";
  e.file.push_back(bits ^ kPictureKey);
  if (bits != 4 && bits != 8) {
    e.report += "\nYour file is not a 16 or 256 colors bmp file.\n";
    return e;
  }
  const std::uint32_t colours = bits == 8 ? 256 : 16;
  // Width and height of at most 65535 keep the product within 32 bits. It is halved last, so 5 x 3
  // pixels at 4 bits give 15 / 2 = 7 bytes.
  const std::uint32_t size = bits == 8 ? width * height : (width * height) / 2;
  e.report += "          width:[0x" + hex(width) + "=" + std::to_string(width) + "]\n" +
              "         height:[0x" + hex(height) + "=" + std::to_string(height) + "]\n" +
              "   Palette size:[" + std::to_string(colours) + "]x[3]\n" + "  pic data size:[" +
              std::to_string(size) + "=" + std::to_string(size / 1024) +
              "k]\n\n\nDeal with Palette....\n\nTransformed successfully.\n";
  for (std::uint32_t v : {width & 0xFF, width >> 8, height & 0xFF, height >> 8}) {
    e.file.push_back(static_cast<std::uint8_t>(v) ^ kPictureKey);
  }
  // Unlike the bytes before and after them, these go in unscrambled; they bring the part before
  // the palette to 11 bytes.
  for (std::uint8_t v : {246, 24, 20, 26, 16, 31}) e.file.push_back(v);
  for (std::uint32_t i = 0; i < colours; ++i) {
    // Entries hold blue, green, red, so this order writes red first and skips a fourth byte.
    for (int component : {2, 1, 0})
      e.file.push_back(byte_or_missing(bmp, table + entry * i + component) ^ kPictureKey);
  }
  for (std::uint32_t i = 0; i < size; ++i)
    e.file.push_back(byte_or_missing(bmp, std::uint64_t{offset} + i));
  return e;
}

void put(Bytes& file, std::size_t offset, std::uint32_t value, int length) {
  // Resizing fills gaps with zeros, so a skipped header field below a stored one reads as 0.
  if (file.size() < offset + length) file.resize(offset + length);
  for (int i = 0; i < length; ++i) file[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Bytes hand_made_bmp(int bits, std::uint32_t width, std::uint32_t height, std::size_t keep) {
  Bytes file{'B', 'M'};
  const std::uint32_t colours = bits <= 8 ? 1u << bits : 0;
  // Rounds up to whole 32-bit units: 33 pixels at 8 bits are 264 bits, so the row takes 36 bytes.
  const std::uint32_t row = ((width * bits + 31) / 32) * 4;
  const std::uint32_t offset = 54 + 4 * colours;
  put(file, 2, offset + row * height, 4);
  put(file, 10, offset, 4);
  put(file, 14, 40, 4);
  put(file, 18, width, 4);
  put(file, 22, height, 4);
  put(file, 26, 1, 2);
  put(file, 28, bits, 2);
  put(file, 34, row * height, 4);
  for (std::uint32_t i = 0; i < colours; ++i) put(file, 54 + 4 * i, 0x00C08040u + i * 0x010305u, 4);
  const std::uint64_t pixel_bytes = std::uint64_t{row} * height;
  // 7 is odd, so the values repeat only every 256 bytes and a small misplacement shows. Stopping
  // at keep avoids building pixels that would be cut.
  for (std::uint64_t i = 0; i < pixel_bytes && file.size() < keep; ++i) {
    file.push_back(static_cast<std::uint8_t>(i * 7 + 3));
  }
  if (keep < file.size()) file.resize(keep);
  return file;
}

Bytes bmp_around(int bits, std::int32_t width, std::int32_t height, std::uint32_t compression,
                 const Bytes& pixels) {
  Bytes file{'B', 'M'};
  const std::uint32_t colours = 1u << bits;
  const std::uint32_t offset = 54 + 4 * colours;
  put(file, 2, offset + static_cast<std::uint32_t>(pixels.size()), 4);
  put(file, 10, offset, 4);
  put(file, 14, 40, 4);
  put(file, 18, static_cast<std::uint32_t>(width), 4);
  put(file, 22, static_cast<std::uint32_t>(height), 4);
  put(file, 26, 1, 2);
  put(file, 28, bits, 2);
  put(file, 30, compression, 4);
  put(file, 34, static_cast<std::uint32_t>(pixels.size()), 4);
  for (std::uint32_t i = 0; i < colours; ++i) put(file, 54 + 4 * i, 0x00102030u + i * 0x030201u, 4);
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

Bytes with_info_header_size(const Bytes& bmp, std::uint32_t size) {
  // size must be at least 40, or the unsigned difference wraps; 124 gives 84.
  const std::uint32_t added = size - 40;
  Bytes grown(bmp.begin(), bmp.begin() + 54);
  for (std::uint32_t i = 0; i < added; ++i) grown.push_back(static_cast<std::uint8_t>(0xA0 + i));
  grown.insert(grown.end(), bmp.begin() + 54, bmp.end());
  // These fields lie before the inserted bytes, so their own places have not moved.
  put(grown, 2, field(bmp, 2, 4) + added, 4);
  put(grown, 10, field(bmp, 10, 4) + added, 4);
  put(grown, 14, size, 4);
  return grown;
}

Bytes pixel_array(int bits, const std::vector<std::vector<int>>& rows) {
  Bytes array;
  for (const std::vector<int>& row : rows) {
    Bytes bytes((row.size() * bits + 31) / 32 * 4, 0);
    for (std::size_t x = 0; x < row.size(); ++x) {
      if (bits == 8) {
        bytes[x] = static_cast<std::uint8_t>(row[x]);
      } else {
        // The left pixel takes the high half: 1, 2, 3 become 12 30 (hex), then two zero bytes.
        // Indexes must stay below 16 here.
        bytes[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? row[x] << 4 : row[x]);
      }
    }
    array.insert(array.end(), bytes.begin(), bytes.end());
  }
  return array;
}

}  // namespace converter_test
