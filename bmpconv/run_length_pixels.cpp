#include "bmpconv/run_length_pixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace bmpconv {
namespace {

// The run list, read through a block of its own.
class RunListReader {
 public:
  RunListReader(ByteSource& source, std::uint64_t from, std::size_t block_size)
      : source_(source), next_offset_(from), block_(block_size) {}

  // The next byte; false where the source ends.
  bool next(std::uint8_t& byte) {
    if (at_ == end_ && !refill()) return false;
    byte = block_[at_++];
    return true;
  }

  // The next count bytes into bytes; false where the source ends first.
  bool take(std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
      if (at_ == end_ && !refill()) return false;
      const std::size_t part = std::min(count, end_ - at_);
      std::memcpy(bytes, block_.data() + at_, part);
      at_ += part;
      bytes += part;
      count -= part;
    }
    return true;
  }

 private:
  bool refill() {
    end_ = source_.read_at(next_offset_, block_);
    next_offset_ += end_;
    at_ = 0;
    return end_ > 0;
  }

  ByteSource& source_;
  std::uint64_t next_offset_;
  std::vector<std::uint8_t> block_;
  std::size_t at_ = 0;
  std::size_t end_ = 0;
};

std::size_t rows_per_block(std::size_t stride, std::size_t block_size) {
  return stride == 0 ? 1 : std::max<std::size_t>(1, block_size / stride);
}

// Rows from the bottom up, decoded straight into a block of whole rows, each cleared first; the
// block goes to the destination when it is full, cut off after size bytes.
class RowWriter {
 public:
  RowWriter(file_replacement::ByteSink& destination, std::uint64_t at, std::uint32_t size,
            std::size_t stride, std::size_t block_size)
      : destination_(destination),
        at_(at),
        size_(size),
        stride_(stride),
        block_(std::max<std::size_t>(1, rows_per_block(stride, block_size) * stride)) {
    std::memset(block_.data(), 0, std::min(stride_, block_.size()));
  }

  std::uint8_t* row() { return block_.data() + filled_; }

  void finish_row() {
    filled_ += stride_;
    if (filled_ + stride_ > block_.size()) flush();
    std::memset(block_.data() + filled_, 0, stride_);
  }

  bool all_written() const { return written_ >= size_; }

  void flush() {
    const auto part = static_cast<std::size_t>(std::min<std::uint64_t>(filled_, size_ - written_));
    if (part > 0) destination_.write_at(at_ + written_, {block_.data(), part});
    written_ += part;
    filled_ = 0;
  }

 private:
  file_replacement::ByteSink& destination_;
  std::uint64_t at_;
  std::uint64_t size_;
  std::size_t stride_;
  std::vector<std::uint8_t> block_;
  std::size_t filled_ = 0;
  std::uint64_t written_ = 0;
};

constexpr std::uint8_t kEscape = 0;
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfPicture = 1;
constexpr std::uint8_t kMove = 2;

// Pixels of 8 or 4 bits into a cleared row; each pixel is written at most once.
void put_run(std::uint8_t* row, unsigned bits, std::uint32_t x, std::uint32_t count,
             std::uint8_t value) {
  if (bits == 8) {
    std::memset(row + x, value, count);
    return;
  }
  // A repeated run alternates the two halves of its byte, the high one first.
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t pixel = (i & 1) ? (value & 0x0F) : (value >> 4);
    const std::uint32_t column = x + i;
    row[column >> 1] |= (column & 1) ? pixel : static_cast<std::uint8_t>(pixel << 4);
  }
}

void put_absolute(std::uint8_t* row, unsigned bits, std::uint32_t x, std::uint32_t count,
                  const std::uint8_t* pixels) {
  if (bits == 8) {
    std::memcpy(row + x, pixels, count);
    return;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t pixel = (i & 1) ? (pixels[i >> 1] & 0x0F) : (pixels[i >> 1] >> 4);
    const std::uint32_t column = x + i;
    row[column >> 1] |= (column & 1) ? pixel : static_cast<std::uint8_t>(pixel << 4);
  }
}

std::string row_and_column(std::uint32_t y, std::uint32_t x) {
  return "row " + std::to_string(y) + " from the bottom, column " + std::to_string(x);
}

}  // namespace

std::optional<std::string> append_run_length_pixels(const BmpHeaderFields& fields,
                                                    ByteSource& source, std::uint32_t size,
                                                    std::uint64_t at,
                                                    file_replacement::ByteSink& destination,
                                                    std::size_t block_size) {
  const unsigned bits = fields.bits_per_pixel;
  const std::uint32_t width = fields.width;
  const std::uint32_t height = fields.height;
  const auto stride = static_cast<std::size_t>(source_row_stride(fields));
  // Encoders may code a row's padding too (ImageMagick does), so runs may fill it.
  const auto row_pixels = static_cast<std::uint32_t>(stride * 8 / bits);
  block_size = std::max<std::size_t>(block_size, 1);
  RunListReader list(source, fields.pixel_data_offset, block_size);
  RowWriter rows(destination, at, size, stride, block_size);
  std::vector<std::uint8_t> absolute(255);
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  const auto next_row = [&] {
    rows.finish_row();
    ++y;
  };
  for (;;) {
    std::uint8_t count = 0;
    std::uint8_t code = 0;
    if (!list.next(count) || !list.next(code)) {
      return "the run list ends before its end-of-picture mark";
    }
    if (count != kEscape || code >= 3) {
      const bool repeated = count != kEscape;
      const std::uint32_t pixels = repeated ? count : code;
      if (y >= height) return "pixels lie above the top row (" + row_and_column(y, x) + ")";
      if (pixels > row_pixels - x) {
        return "a run of " + std::to_string(pixels) + " pixels passes the end of the row (" +
               row_and_column(y, x) + ", " + std::to_string(width) + " pixels wide)";
      }
      if (repeated) {
        put_run(rows.row(), bits, x, pixels, code);
      } else {
        // Absolute pixels fill whole bytes, and the run ends on a 16-bit boundary.
        const std::size_t bytes = bits == 8 ? pixels : (pixels + 1) / 2;
        if (!list.take(absolute.data(), bytes + (bytes & 1))) {
          return "the run list ends before its end-of-picture mark";
        }
        put_absolute(rows.row(), bits, x, pixels, absolute.data());
      }
      x += pixels;
    } else if (code == kEndOfLine) {
      if (y >= height) return "an end of line lies above the top row";
      next_row();
      x = 0;
    } else if (code == kEndOfPicture) {
      while (y < height && !rows.all_written()) next_row();
      rows.flush();
      return std::nullopt;
    } else if (code == kMove) {
      std::uint8_t right = 0;
      std::uint8_t up = 0;
      if (!list.next(right) || !list.next(up)) {
        return "the run list ends before its end-of-picture mark";
      }
      if (right > row_pixels - x || up > height - y) {
        return "a move of " + std::to_string(right) + " right and " + std::to_string(up) +
               " up leaves the picture (" + row_and_column(y, x) + ")";
      }
      for (unsigned i = 0; i < up; ++i) next_row();
      x += right;
    }
  }
}

}  // namespace bmpconv
