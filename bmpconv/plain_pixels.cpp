/*
 * Copies an uncompressed pixel array to the destination, bottom row first. A bottom-up source
 * already has that order, so it goes over as one stretch, first by a descriptor copy and then
 * through a block for whatever that left. A top-down source is gathered row by row into the block.
 * Both ways write exactly size bytes, putting kMissingByte where the source has none.
 */
#include "bmpconv/plain_pixels.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace bmpconv {
namespace {

void append_bottom_up(ByteSource& source, std::uint64_t from, std::uint32_t size, std::uint64_t at,
                      file_replacement::ByteSink& destination, std::size_t block_size) {
  std::uint64_t done = 0;
  // The copy may stop early or do nothing; the loop below goes on from the count it returns.
  if (source.descriptor() >= 0) done = destination.copy_at(at, source.descriptor(), from, size);
  if (done == size) return;
  std::vector<std::uint8_t> block(block_size);
  bool source_ended = false;
  std::size_t unfilled = block.size();  // the block is 0xFF from here on
  while (done < size) {
    // With at 11 and blocks of 4096, the first piece is 4085 bytes and the later ones start on
    // block boundaries.
    const std::uint64_t to_boundary = block_size - (at + done) % block_size;
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(to_boundary, size - done));
    const std::size_t got = source_ended ? 0 : source.read_at(from + done, {block.data(), wanted});
    if (got < wanted) {
      source_ended = true;
      // Only bytes not yet 0xFF are filled. In a block of 8, a first short read of 3 fills bytes 3
      // to 7; the next round reads nothing and fills 0 to 2, and later rounds reuse the block as
      // it is.
      if (unfilled > got) {
        std::fill(block.begin() + static_cast<std::ptrdiff_t>(got),
                  block.begin() + static_cast<std::ptrdiff_t>(unfilled), kMissingByte);
      }
      unfilled = got;
    }
    destination.write_at(at + done, {block.data(), wanted});
    done += wanted;
  }
}

// Output byte i lies in row i / stride counted from the bottom, which the source holds as row
// rows - 1 - i / stride counted from the top.
void append_top_down(const BmpHeaderFields& fields, ByteSource& source, std::uint32_t size,
                     std::uint64_t at, file_replacement::ByteSink& destination,
                     std::size_t block_size) {
  const std::uint64_t stride = source_row_stride(fields);
  std::vector<std::uint8_t> block(block_size);
  std::uint64_t done = 0;
  while (done < size) {
    const std::uint64_t to_boundary = block_size - (at + done) % block_size;
    const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(to_boundary, size - done));
    std::size_t filled = 0;
    while (filled < wanted) {
      const std::uint64_t index = done + filled;
      const std::uint64_t row = index / stride;
      const std::uint64_t column = index % stride;
      const auto length =
          static_cast<std::size_t>(std::min<std::uint64_t>(stride - column, wanted - filled));
      std::size_t got = 0;
      // Rows past the picture's height have no source row, and the subtraction below would wrap
      // for them. With 3 rows of 4 bytes, index 9 is row 2, column 1, read from byte 1 of the
      // source's pixels.
      if (row < fields.full_height) {
        const std::uint64_t from =
            fields.pixel_data_offset + (fields.full_height - 1 - row) * stride + column;
        got = source.read_at(from, {block.data() + filled, length});
      }
      std::memset(block.data() + filled + got, kMissingByte, length - got);
      filled += length;
    }
    destination.write_at(at + done, {block.data(), wanted});
    done += wanted;
  }
}

}  // namespace

void append_plain_pixels(const BmpHeaderFields& fields, ByteSource& source, std::uint32_t size,
                         std::uint64_t at, file_replacement::ByteSink& destination,
                         std::size_t block_size) {
  // A block size of 0 would divide by zero in the boundary reckoning.
  block_size = std::max<std::size_t>(block_size, 1);
  if (fields.top_down) {
    append_top_down(fields, source, size, at, destination, block_size);
  } else {
    append_bottom_up(source, fields.pixel_data_offset, size, at, destination, block_size);
  }
}

}  // namespace bmpconv
