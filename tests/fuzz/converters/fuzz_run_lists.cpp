// Run lists of small pictures, the header made from the first input bytes so that every input
// is a compressed picture: the converter's streaming decoder must refuse exactly the damaged
// lists and otherwise give exactly the reference decoder's pixel array.
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <span>
#include <vector>

#include "bmpconv/bmp_header.h"
#include "bmpconv/picture_conversion.h"
#include "tests/fuzz/converters/rle_reference.h"

namespace {

// Builds a small compressed BMP around the fuzzer's bytes, converts it in memory and compares the
// outcome with a reference decoder. The first four input bytes choose depth, width, height and
// read block size; the rest is the run list, given unchanged to both decoders. Refusal is compared
// first, then file length, then pixels, because each later check relies on the earlier one.
constexpr std::size_t kPixelsAt = 54 + 4 * 256;

// Aborting makes the fuzzer record the input as a failure, in builds without assertions too.
void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_run_lists: %s\n", what);
    std::abort();
  }
}

// Stores the lowest byte first: 1078 in four bytes becomes 36 04 00 00 in hex. The bytes must
// already exist, as nothing grows here.
void put(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int length) {
  for (int i = 0; i < length; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

class MemorySink : public file_replacement::ByteSink {
 public:
  void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    // Grows on demand and fills gaps with zeros, so blocks may arrive in any order.
    if (bytes_.size() < offset + bytes.size()) bytes_.resize(offset + bytes.size());
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  std::vector<std::uint8_t> bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int bits = (data[0] & 1) ? 4 : 8;
  // Widths run from 0 to 69 and heights from 0 to 39, so empty pictures are covered too.
  const std::uint32_t width = data[1] % 70;
  const std::uint32_t height = data[2] % 40;
  const std::size_t block_size = 1 + data[3] % 64;  // small blocks cross many block ends
  const std::span<const std::uint8_t> list(data + 4, size - 4);
  std::vector<std::uint8_t> bmp(kPixelsAt, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  // The pixels start at 1078 for 4-bit pictures as well, although those have just 16 colours.
  put(bmp, 10, kPixelsAt, 4);
  put(bmp, 14, 40, 4);
  put(bmp, 18, width, 4);
  put(bmp, 22, height, 4);
  put(bmp, 28, bits, 2);
  put(bmp, 30, bits == 8 ? 1 : 2, 4);
  bmp.insert(bmp.end(), list.begin(), list.end());

  bmpconv::MemorySource source(bmp);
  const auto fields = bmpconv::read_header_fields(source);
  MemorySink sink;
  std::ostream discarded(nullptr);
  const bmpconv::PictureRun run =
      bmpconv::convert_picture(*fields, source, sink, discarded, block_size);
  const auto expected = fuzz_reference::decode_run_list(list, bits, width, height);
  require((run == bmpconv::PictureRun::refused_unreadable) == !expected.has_value(),
          "wrong refusal");
  if (!expected) return 0;
  const std::size_t pixels_at = 11 + 3 * (bits == 8 ? 256u : 16u);
  // An odd 4-bit pixel count rounds down: 3 by 3 gives 4 bytes.
  const std::size_t pixel_bytes = bits == 8 ? width * height : width * height / 2;
  require(sink.bytes_.size() == pixels_at + pixel_bytes, "the picture file has the wrong length");
  require(
      std::equal(expected->begin(), expected->begin() + static_cast<std::ptrdiff_t>(pixel_bytes),
                 sink.bytes_.begin() + static_cast<std::ptrdiff_t>(pixels_at)),
      "the pixels differ from the reference");
  return 0;
}
