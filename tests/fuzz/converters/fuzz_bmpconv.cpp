// Any bytes as a BMP: the conversion must not fail, and must write exactly the bytes the picture
// file format defines for them, checked against a model written here.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <span>

#include "picture_conversion.h"

namespace {

constexpr std::uint8_t kKey = 0x5A;
// Bytes checked one by one; beyond them only the length is, so huge pictures stay quick.
constexpr std::uint64_t kCheckedBytes = 1 << 16;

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
    width_ = field(bmp, 18, 2);
    height_ = field(bmp, 22, 2);
    bits_ = bmp[28];
    colours_ = bits_ == 8 ? 256 : bits_ == 4 ? 16 : 0;
    size_ = bits_ == 8 ? width_ * height_ : (width_ * height_) >> 1;
  }
  std::uint64_t length() const {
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
      return source_or_missing(54 + 4 * entry + component) ^ kKey;
    }
    return source_or_missing(std::uint64_t{offset_} + (at - 11 - 3 * colours_));
  }

 private:
  std::uint8_t source_or_missing(std::uint64_t at) const {
    return at < bmp_.size() ? bmp_[at] : 0xFF;
  }
  std::span<const std::uint8_t> bmp_;
  std::uint32_t offset_, width_, height_, size_;
  std::uint32_t bits_, colours_;
};

class CheckingSink : public bmpconv::ByteSink {
 public:
  explicit CheckingSink(const PictureModel& model) : model_(model) {}
  void write(std::span<const std::uint8_t> bytes) override {
    for (std::size_t i = 0; i < bytes.size() && written_ + i < kCheckedBytes; ++i) {
      require(bytes[i] == model_.byte(written_ + i), "a byte differs from the model");
    }
    written_ += bytes.size();
    require(written_ <= model_.length(), "written past the end of the picture file");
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
  require((run == bmpconv::PictureRun::converted) == (model.length() > 1), "wrong refusal");
  require(sink.written() == model.length(), "the picture file has the wrong length");
  return 0;
}
