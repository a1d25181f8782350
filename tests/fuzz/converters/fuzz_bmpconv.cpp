// Any bytes as a BMP: the conversion must not fail, must refuse exactly what the format's rules
// refuse, and must write exactly the bytes the picture file format defines, checked against a
// model written here (run lists against a reference decoder of their own).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <span>
#include <vector>

#include "bmpconv/bmp_header.h"
#include "bmpconv/picture_conversion.h"
#include "tests/fuzz/converters/rle_reference.h"

namespace {

constexpr std::uint8_t kKey = 0x5A;
// Bytes checked one by one; beyond them only the length is, so huge pictures stay quick.
constexpr std::uint64_t kCheckedBytes = 1 << 16;
// Run lists of pictures up to this many pixel bytes are decoded by the reference.
constexpr std::uint64_t kLargestReferencePicture = 1 << 22;

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_bmpconv: %s\n", what);
    std::abort();
  }
}

std::uint32_t field(std::span<const std::uint8_t> bmp, std::size_t offset, int length) {
  std::uint32_t value = 0;
  for (int i = 0; i < length; ++i) value |= std::uint32_t{bmp[offset + i]} << (8 * i);
  return value;
}

// The picture file expected for a source, one byte at a time.
class PictureModel {
 public:
  explicit PictureModel(std::span<const std::uint8_t> bmp) : bmp_(bmp) {
    offset_ = field(bmp, 10, 4);
    const std::uint32_t header_size = field(bmp, 14, 4);
    // The colour table follows the information header: the 12-byte core header (16-bit sizes,
    // the bit count at 24, 3-byte colours, no compression) or one of the sizes with the 40-byte
    // header's fields; any other size is refused.
    const bool core = header_size == 12;
    const bool info_header = header_size == 40 || header_size == 52 || header_size == 56 ||
                             header_size == 64 || header_size == 108 || header_size == 124;
    if (!core && !info_header) {
      refused_before_writing_ = true;
      return;
    }
    colour_table_ = 14 + std::uint64_t{header_size};
    colour_entry_ = core ? 3 : 4;
    full_width_ = core ? field(bmp, 18, 2) : field(bmp, 18, 4);
    width_ = full_width_ & 0xFFFF;
    const std::uint32_t height = core ? field(bmp, 20, 2) : field(bmp, 22, 4);
    top_down_ = info_header && (height >> 31) != 0;
    rows_ = top_down_ ? 0x100000000ull - height : height;
    height_ = static_cast<std::uint32_t>(rows_ & 0xFFFF);
    bits_ = bmp[core ? 24 : 28];
    colours_ = bits_ == 8 ? 256 : bits_ == 4 ? 16 : 0;
    size_ = bits_ == 8 ? width_ * height_ : (width_ * height_) >> 1;
    stride_ = (std::uint64_t{full_width_} * bits_ + 31) / 32 * 4;
    const std::uint32_t compression = info_header && bmp.size() >= 34 ? field(bmp, 30, 4) : 0;
    if (colours_ == 0 || compression == 0) return;
    const bool run_list = (compression == 1 && bits_ == 8) || (compression == 2 && bits_ == 4);
    if (!run_list || top_down_ || full_width_ > 65535 || rows_ > 65535) {
      refused_before_writing_ = true;
      return;
    }
    run_list_ = true;
    if (stride_ * height_ > kLargestReferencePicture) return;
    decoded_ = fuzz_reference::decode_run_list(
        offset_ < bmp.size() ? bmp.subspan(offset_) : std::span<const std::uint8_t>(), bits_,
        width_, height_);
    damaged_ = !decoded_.has_value();
    known_ = true;
  }

  // Whether the outcome is known: always but for the run lists of large pictures.
  bool known() const { return !run_list_ || known_; }
  bool refused() const { return refused_before_writing_ || damaged_; }
  // Whether byte at is known: the pixels of a damaged run list are not.
  bool byte_known(std::uint64_t at) const {
    return known() && (!damaged_ || at < 11 + 3 * colours_);
  }
  std::uint64_t length() const {
    if (refused_before_writing_) return 0;
    return colours_ == 0 ? 1 : 11 + 3 * colours_ + std::uint64_t{size_};
  }
  std::uint8_t byte(std::uint64_t at) const {
    const std::uint32_t dimensions[4] = {width_, width_ >> 8, height_, height_ >> 8};
    const std::uint8_t nor_color[6] = {246, 24, 20, 26, 16, 31};
    if (at == 0) return bits_ ^ kKey;
    if (at < 5) return static_cast<std::uint8_t>(dimensions[at - 1]) ^ kKey;
    if (at < 11) return nor_color[at - 5];
    if (at < 11 + 3 * colours_) {
      const std::uint64_t entry = (at - 11) / 3;
      const std::uint64_t component = 2 - (at - 11) % 3;  // red, green, blue from blue, green, red
      return source_or_missing(colour_table_ + colour_entry_ * entry + component) ^ kKey;
    }
    const std::uint64_t pixel = at - 11 - 3 * colours_;
    if (run_list_) return (*decoded_)[pixel];
    if (!top_down_) return source_or_missing(std::uint64_t{offset_} + pixel);
    const std::uint64_t row = pixel / stride_;
    return source_or_missing(offset_ + (rows_ - 1 - row) * stride_ + pixel % stride_);
  }

 private:
  std::uint8_t source_or_missing(std::uint64_t at) const {
    return at < bmp_.size() ? bmp_[at] : 0xFF;
  }
  std::span<const std::uint8_t> bmp_;
  std::uint32_t offset_ = 0, full_width_ = 0, width_ = 0, height_ = 0, size_ = 0;
  std::uint64_t rows_ = 0, stride_ = 0, colour_table_ = 0, colour_entry_ = 0;
  std::uint32_t bits_ = 0, colours_ = 0;
  bool top_down_ = false;
  bool run_list_ = false;
  bool known_ = false;
  bool refused_before_writing_ = false;
  bool damaged_ = false;
  std::optional<std::vector<std::uint8_t>> decoded_;
};

class CheckingSink : public file_replacement::ByteSink {
 public:
  explicit CheckingSink(const PictureModel& model) : model_(model) {}
  void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    require(offset == written_, "the picture file written out of order");
    for (std::size_t i = 0; i < bytes.size() && written_ + i < kCheckedBytes; ++i) {
      if (!model_.byte_known(written_ + i)) break;
      require(bytes[i] == model_.byte(written_ + i), "a byte differs from the model");
    }
    written_ += bytes.size();
    require(!model_.known() || written_ <= model_.length(),
            "written past the end of the picture file");
  }
  std::uint64_t written() const { return written_; }

 private:
  const PictureModel& model_;
  std::uint64_t written_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bmp(data, size);
  bmpconv::MemorySource source(bmp);
  const auto fields = bmpconv::read_header_fields(source);
  require(fields.has_value() == (size >= 29), "header fields read from too short a source");
  if (!fields) return 0;
  const PictureModel model(bmp);
  CheckingSink sink(model);
  std::ostream discarded(nullptr);
  // Small blocks cross many block ends; the size comes from a byte the conversion never reads,
  // and grows with the picture so that no run takes more than a few thousand blocks.
  const std::size_t block_size = std::max<std::size_t>(
      1 + 64 * std::size_t{bmp[5]}, static_cast<std::size_t>(model.length() / 4096));
  const bmpconv::PictureRun run =
      bmpconv::convert_picture(*fields, source, sink, discarded, block_size);
  if (!model.known()) return 0;
  require((run == bmpconv::PictureRun::refused_unreadable) == model.refused(), "wrong refusal");
  if (model.refused()) return 0;
  require((run == bmpconv::PictureRun::converted) == (model.length() > 1), "wrong refusal");
  require(sink.written() == model.length(), "the picture file has the wrong length");
  return 0;
}
