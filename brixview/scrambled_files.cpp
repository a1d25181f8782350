/*
 * Tells the two formats apart by the first byte and turns the bytes into a Picture, a Text or a
 * Damaged with its reason. read_scrambled_file makes the choice, and read_picture and read_text
 * check lengths and offsets before they hand out data. A Picture keeps a view of the caller's
 * bytes and unpacks pixels when asked, while a Text owns an unscrambled copy. The Picture methods
 * share one row layout, so a change to stride reaches them all.
 */
#include "brixview/scrambled_files.h"

#include <algorithm>

namespace brixview {
namespace {

constexpr std::uint8_t kPictureKey = 0x5A;
constexpr std::uint8_t kTextKey = 0xA5;
constexpr std::array<std::uint8_t, 6> kNorColor{246, 24, 20, 26, 16, 31};
constexpr std::size_t kPictureHeader = 11;
constexpr std::size_t kTextHeader = 40;
// The count byte and 19 two-byte page starts take 39 bytes, so the index stays within the 40-byte
// header.
constexpr unsigned kMostPages = 19;

// Joins two bytes, low byte first, each with the key removed: 0xDA 0x58 under 0x5A is 0x80 0x02,
// or 640. The caller makes sure that at + 1 is in range.
unsigned pair_at(std::span<const std::uint8_t> bytes, std::size_t at, std::uint8_t key) {
  return unsigned(bytes[at] ^ key) | unsigned(bytes[at + 1] ^ key) << 8;
}

std::string size_text(std::uint64_t bytes) {
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

ScrambledFile read_picture(std::span<const std::uint8_t> bytes, int bits) {
  Picture picture;
  picture.bits_per_pixel = bits;
  picture.colours = bits == 8 ? 256 : 16;
  if (bytes.size() < kPictureHeader) {
    return Damaged{"a damaged picture file: it ends within its 11-byte header"};
  }
  picture.width = static_cast<int>(pair_at(bytes, 1, kPictureKey));
  picture.height = static_cast<int>(pair_at(bytes, 3, kPictureKey));
  if (!std::equal(kNorColor.begin(), kNorColor.end(), bytes.begin() + 5)) {
    return Damaged{"a damaged picture file: bytes 5 to 10 are not 246 24 20 26 16 31"};
  }
  // Unsigned on purpose: 65535 x 65535 is 4294836225, which fits 32 unsigned bits but not a signed
  // int.
  const std::uint32_t pixels = static_cast<std::uint32_t>(picture.width) * picture.height;
  // Two pixels share a byte at 16 colours, and an odd count rounds down: 3 x 3 pixels count as 4
  // bytes.
  const std::uint64_t data = bits == 8 ? pixels : pixels >> 1;
  // For 640 x 480 at 256 colours this is 11 + 768 + 307200 = 307979.
  const std::uint64_t expected = kPictureHeader + 3 * picture.colours + data;
  // The size must match exactly, so extra bytes are refused too; the palette reads below rely on
  // this check.
  if (bytes.size() != expected) {
    return Damaged{"a damaged picture file: a " + std::to_string(picture.width) + " x " +
                   std::to_string(picture.height) + " picture of " +
                   std::to_string(picture.colours) + " colours takes " + size_text(expected) +
                   ", but the file has " + size_text(bytes.size())};
  }
  for (int i = 0; i < picture.colours; ++i) {
    const std::size_t at = kPictureHeader + 3 * static_cast<std::size_t>(i);
    picture.palette[static_cast<std::size_t>(i)] = {
        static_cast<std::uint8_t>(bytes[at] ^ kPictureKey),
        static_cast<std::uint8_t>(bytes[at + 1] ^ kPictureKey),
        static_cast<std::uint8_t>(bytes[at + 2] ^ kPictureKey)};
  }
  // The pixels carry no key, unlike the size and the palette, so the span can point straight into
  // the file.
  picture.pixel_data =
      bytes.subspan(kPictureHeader + 3 * static_cast<std::size_t>(picture.colours));
  return picture;
}

ScrambledFile read_text(std::span<const std::uint8_t> bytes) {
  // Read before the length check: the caller has already ruled out an empty file and a count
  // outside 1 to 19.
  const unsigned pages = bytes[0];
  if (bytes.size() < kTextHeader) {
    return Damaged{"a damaged text file: it ends within its 40-byte header"};
  }
  Text text;
  std::size_t previous = kTextHeader;
  for (unsigned k = 0; k < pages; ++k) {
    const std::size_t start = bytes[1 + 2 * k] | std::size_t{bytes[2 + 2 * k]} << 8;
    if (k == 0 && start != kTextHeader) {
      return Damaged{"a damaged text file: its first page starts at " + std::to_string(start) +
                     ", not at 40"};
    }
    // A start may equal the previous one, which makes an empty page, but may not go back.
    // Text::page relies on this order when it subtracts.
    if (start < previous || start > bytes.size()) {
      return Damaged{"a damaged text file: page " + std::to_string(k + 1) + " starts at " +
                     std::to_string(start) + ", outside the text (offsets " +
                     std::to_string(previous) + " to " + std::to_string(bytes.size()) + ")"};
    }
    text.page_starts.push_back(start - kTextHeader);
    previous = start;
  }
  text.bytes.assign(bytes.begin() + kTextHeader, bytes.end());
  for (std::uint8_t& b : text.bytes) b ^= kTextKey;
  return text;
}

}  // namespace

std::size_t Picture::stride() const {
  // Rounds the row's bits up to whole 32-bit groups: 9 pixels of 8 bits are 72 bits, which take 12
  // bytes.
  return (static_cast<std::size_t>(width) * bits_per_pixel + 31) / 32 * 4;
}

// Expects x and y inside the picture. Rows are stored bottom up, so y = 0 is the last row and the
// first to be missing.
bool Picture::holds(int x, int y) const {
  const std::size_t row = static_cast<std::size_t>(height - 1 - y);
  const std::size_t byte = row * stride() + static_cast<std::size_t>(x) * bits_per_pixel / 8;
  return byte < pixel_data.size();
}

std::uint8_t Picture::index_at(int x, int y) const {
  std::uint8_t index = 0;
  row_indices(y, x, 1, &index);
  return index;
}

// Here y must be 0 to height - 1, as the row number is turned into an unsigned offset. For a 5 x 3
// picture at 256 colours the stride is 8 and 15 bytes are held: row 1 starts at 8 and is complete,
// while row 0 would start at 16 and comes out as zeros.
void Picture::row_indices(int y, int x, int count, std::uint8_t* out) const {
  const std::size_t row_start = static_cast<std::size_t>(height - 1 - y) * stride();
  const std::size_t end = pixel_data.size();
  if (bits_per_pixel == 8) {
    const std::size_t from = row_start + static_cast<std::size_t>(x);
    // The test for from >= end comes first because end - from would wrap around otherwise.
    const std::size_t held = from >= end ? 0 : std::min<std::size_t>(count, end - from);
    if (held > 0) std::copy_n(pixel_data.data() + from, held, out);
    std::fill(out + held, out + count, std::uint8_t{0});
    return;
  }
  for (int i = 0; i < count; ++i) {
    const std::size_t column = static_cast<std::size_t>(x + i);
    // Column 5 lies in the row's byte 2, in its low four bits.
    const std::size_t at = row_start + column / 2;
    const std::uint8_t byte = at < end ? pixel_data[at] : 0;
    // The left pixel of a pair is in the high four bits.
    out[i] = column % 2 == 0 ? byte >> 4 : byte & 0x0F;
  }
}

std::span<const std::uint8_t> Text::page(int page) const {
  const auto k = static_cast<std::size_t>(page);
  const std::size_t from = page_starts[k];
  // The last page has no following start and runs to the end of the text.
  const std::size_t to = k + 1 < page_starts.size() ? page_starts[k + 1] : bytes.size();
  return std::span<const std::uint8_t>(bytes).subspan(from, to - from);
}

ScrambledFile read_scrambled_file(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return Damaged{"an empty file, neither a picture nor a text file"};
  const int bits = bytes[0] ^ kPictureKey;
  // A lone 0x42 is reported as 24 bits per pixel. A lone byte that gives 4 or 8 goes on to
  // read_picture, which reports the short header.
  if (bytes.size() == 1 && bits != 4 && bits != 8) {
    return Damaged{"one byte, what bmpconv leaves when it refuses a picture of " +
                   std::to_string(bits) + " bits per pixel: no picture"};
  }
  // These first bytes are 0x5E and 0x52 in the file, far above 19, so no file can match both
  // formats.
  if (bits == 4 || bits == 8) return read_picture(bytes, bits);
  if (bytes[0] >= 1 && bytes[0] <= kMostPages) return read_text(bytes);
  return Damaged{
      "neither a picture file (its first byte would unscramble to 4 or 8) nor a text "
      "file (its first byte would be a page count of 1 to 19)"};
}

}  // namespace brixview
