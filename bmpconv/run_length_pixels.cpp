#include "bmpconv/run_length_pixels.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

#include "bmpconv/rle8_pieces.h"
#include "file_replacement/overlapped_writer.h"

namespace bmpconv {
namespace {

// 8-bit runs are copied and filled in whole wide moves, which may reach past their end: the
// blocks have room behind them, and what a move leaves behind a run is overwritten in order by
// the next runs or cleared where the list skips pixels.
constexpr std::size_t kMoveSlack = kRle8MoveReach;

// The run list, read through a block of its own; the decoder reads its pieces in place.
class RunListReader {
 public:
  RunListReader(ByteSource& source, std::uint64_t from, std::size_t block_size)
      : source_(source),
        next_offset_(from),
        block_(std::max(block_size, 2 * kLongestPiece) + kMoveSlack),
        size_(block_.size() - kMoveSlack) {}

  // Whether the next count bytes (at most kLongestPiece + 1) are there, reading on as needed;
  // false where the source ends first.
  bool ensure(std::size_t count) {
    if (end_ - at_ >= count) return true;
    if (ended_) return false;
    // Keep what is left of the block at its start and fill the rest.
    const std::size_t left = end_ - at_;
    std::memmove(block_.data(), block_.data() + at_, left);
    at_ = 0;
    end_ = left + source_.read_at(next_offset_, {block_.data() + left, size_ - left});
    next_offset_ += end_ - left;
    ended_ = end_ < size_;
    return end_ >= count;
  }

  const std::uint8_t* next() const { return block_.data() + at_; }
  std::size_t at_hand() const { return end_ - at_; }
  void skip(std::size_t count) { at_ += count; }

 private:
  ByteSource& source_;
  std::uint64_t next_offset_;
  std::vector<std::uint8_t> block_;
  std::size_t size_;  // of the block, without the room for moves
  std::size_t at_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;  // a read came back short: the source holds no more
};

std::size_t rows_per_block(std::size_t stride, std::size_t block_size) {
  return stride == 0 ? 1 : std::max<std::size_t>(1, block_size / stride);
}

// Rows from the bottom up, decoded straight into a block of whole rows; the block is written,
// cut off after size bytes, while the next one is decoded. With clear_rows each row is cleared
// before it is decoded (4-bit pixels are put by halves); otherwise the decoder writes every byte.
class RowWriter {
 public:
  RowWriter(file_replacement::ByteSink& destination, std::uint64_t at, std::uint32_t size,
            std::size_t stride, std::size_t block_size, bool clear_rows)
      : writer_(destination, rows_per_block(stride, block_size) * stride + kMoveSlack),
        at_(at),
        size_(size),
        stride_(stride),
        clear_rows_(clear_rows) {
    block_ = writer_.block();
    if (clear_rows_) std::memset(block_.data(), 0, std::min(stride_, block_.size()));
  }

  std::uint8_t* row() { return block_.data() + filled_; }

  void finish_row() {
    filled_ += stride_;
    if (filled_ + stride_ > block_.size() - kMoveSlack) flush();
    if (clear_rows_) std::memset(block_.data() + filled_, 0, stride_);
  }

  bool all_written() const { return written_ >= size_; }

  // Hands the rows decoded so far to the writing thread.
  void flush() {
    const auto part = static_cast<std::size_t>(std::min<std::uint64_t>(filled_, size_ - written_));
    if (part > 0) {
      writer_.submit(at_ + written_, part);
      block_ = writer_.block();
    }
    written_ += part;
    filled_ = 0;
  }

  // Waits for the last write; rethrows a failed one.
  void finish() { writer_.finish(); }

 private:
  file_replacement::OverlappedWriter writer_;
  std::span<std::uint8_t> block_;
  std::uint64_t at_;
  std::uint64_t size_;
  std::size_t stride_;
  bool clear_rows_;
  std::size_t filled_ = 0;
  std::uint64_t written_ = 0;
};

constexpr std::uint8_t kEscape = 0;
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfPicture = 1;
constexpr std::uint8_t kMove = 2;
constexpr const char* kListEnds = "the run list ends before its end-of-picture mark";

// Copies and fills of at most 255 bytes in 16-byte moves, up to 15 bytes past their end:
// compilers turn a memcpy or memset of a short variable length into a slow string
// instruction.
void copy_in_moves(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
  for (std::size_t i = 0; i < count; i += 16) std::memcpy(to + i, from + i, 16);
}

void fill_in_moves(std::uint8_t* to, std::uint8_t value, std::size_t count) {
  std::uint8_t pattern[16];
  std::memset(pattern, value, sizeof pattern);
  for (std::size_t i = 0; i < count; i += 16) std::memcpy(to + i, pattern, 16);
}

// Pixels of 8 or 4 bits into a cleared row; each pixel is written at most once.
void put_run(std::uint8_t* row, unsigned bits, std::uint32_t x, std::uint32_t count,
             std::uint8_t value) {
  if (bits == 8) {
    fill_in_moves(row + x, value, count);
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
    copy_in_moves(row + x, pixels, count);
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
  RowWriter rows(destination, at, size, stride, block_size, bits == 4);
  std::uint32_t x = 0;
  std::uint32_t y = 0;
  const auto next_row = [&] {
    rows.finish_row();
    ++y;
  };
  // 8-bit rows are not cleared beforehand: the pixels the list skips are cleared in order with
  // the runs, which also clears what the runs' wide moves left behind them.
  const auto skip_pixels = [&](std::size_t from, std::size_t to) {
    if (bits == 8 && y < height) std::memset(rows.row() + from, 0, to - from);
  };
  for (;;) {
    if (bits == 8 && y < height) {
      // Whether the list ends is for the careful reading below to say.
      list.ensure(kLongestPiece + 1);
      if (list.at_hand() > kLongestPiece) {
        const Rle8Progress taken =
            put_rle8_pieces(list.next(), list.at_hand(), rows.row(), x, row_pixels);
        list.skip(taken.list_bytes);
        x = taken.x;
      }
    }
    if (!list.ensure(2)) return kListEnds;
    const std::uint8_t count = list.next()[0];
    const std::uint8_t code = list.next()[1];
    list.skip(2);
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
        if (!list.ensure(bytes + (bytes & 1))) return kListEnds;
        put_absolute(rows.row(), bits, x, pixels, list.next());
        list.skip(bytes + (bytes & 1));
      }
      x += pixels;
    } else if (code == kEndOfLine) {
      if (y >= height) return "an end of line lies above the top row";
      skip_pixels(x, stride);
      next_row();
      x = 0;
    } else if (code == kEndOfPicture) {
      skip_pixels(x, stride);
      while (y < height && !rows.all_written()) {
        next_row();
        skip_pixels(0, stride);
      }
      rows.flush();
      rows.finish();
      return std::nullopt;
    } else if (code == kMove) {
      if (!list.ensure(2)) return kListEnds;
      const std::uint8_t right = list.next()[0];
      const std::uint8_t up = list.next()[1];
      list.skip(2);
      if (right > row_pixels - x || up > height - y) {
        return "a move of " + std::to_string(right) + " right and " + std::to_string(up) +
               " up leaves the picture (" + row_and_column(y, x) + ")";
      }
      if (up == 0) {
        skip_pixels(x, x + right);
      } else {
        skip_pixels(x, stride);
        for (unsigned i = 1; i < up; ++i) {
          next_row();
          skip_pixels(0, stride);
        }
        next_row();
        skip_pixels(0, x + right);
      }
      x += right;
    }
  }
}

}  // namespace bmpconv
