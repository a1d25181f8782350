#include "docconv/text_conversion.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace docconv {

std::array<std::uint8_t, kHeaderSize> header_bytes(const PageIndex& index) {
  std::array<std::uint8_t, kHeaderSize> header{};
  header[0] = static_cast<std::uint8_t>(index.pages);
  for (unsigned k = 0; k < index.pages; ++k) {
    header[1 + 2 * k] = static_cast<std::uint8_t>(index.starts[k]);
    header[2 + 2 * k] = static_cast<std::uint8_t>(index.starts[k] >> 8);
  }
  return header;
}

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kLowSevenBits = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint8_t kLineFeed = 10;

// The number of bytes of word equal to byte, exactly (no borrow runs between bytes).
unsigned count_equal(std::uint64_t word, std::uint8_t byte) {
  const std::uint64_t differs = word ^ (kEveryByte * byte);
  const std::uint64_t nonzero = ((differs & kLowSevenBits) + kLowSevenBits) | differs;
  return static_cast<unsigned>(std::popcount(~nonzero & ~kLowSevenBits));
}

// Pages a text as it streams past, block by block.
class Pager {
 public:
  explicit Pager(TextRun& run) : run_(run) {}

  // Counts the carriage returns of bytes, which start at file offset position, and scrambles
  // them when scramble is set, in one pass; false once the text is refused.
  bool take(std::uint8_t* bytes, std::size_t length, std::uint64_t position, bool scramble) {
    constexpr std::uint64_t kWideKey = kEveryByte * kTextScrambleKey;
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      const unsigned returns = count_equal(word, kCarriageReturn);
      carriage_returns_ += returns;
      if (lines_ + returns < kLinesPerPage) {
        lines_ += returns;
      } else if (!page_bytes(bytes + i, 8, position + i)) {
        return false;
      }
      if (scramble) {
        word ^= kWideKey;
        std::memcpy(bytes + i, &word, 8);
      }
    }
    const std::size_t tail = length - i;
    for (std::size_t k = 0; k < tail; ++k) carriage_returns_ += bytes[i + k] == kCarriageReturn;
    if (!page_bytes(bytes + i, tail, position + i)) return false;
    if (scramble) {
      for (std::size_t k = 0; k < tail; ++k) bytes[i + k] ^= kTextScrambleKey;
    }
    if (!line_feed_seen_ && carriage_returns_ == 0) {
      line_feed_seen_ = std::memchr(bytes, scramble ? kLineFeed ^ kTextScrambleKey : kLineFeed,
                                    length) != nullptr;
    }
    return true;
  }

  void finish() { run_.line_feeds_only = line_feed_seen_ && carriage_returns_ == 0; }

 private:
  // Steps through bytes one by one where a page may end among them.
  bool page_bytes(const std::uint8_t* bytes, std::size_t length, std::uint64_t position) {
    for (std::size_t k = 0; k < length; ++k) {
      if (bytes[k] != kCarriageReturn || ++lines_ < kLinesPerPage) continue;
      lines_ = 0;
      // The next page starts right behind the carriage return that completes this one.
      const std::uint64_t start = position + k + 1;
      if (run_.index.pages == kMaxPages) {
        run_.refusal = TextRefusal::too_many_pages;
        return false;
      }
      if (start >= kPageStartLimit) {
        run_.refusal = TextRefusal::page_too_far;
        run_.refused_page_start = start;
        return false;
      }
      run_.index.starts[run_.index.pages++] = static_cast<std::uint16_t>(start);
    }
    return true;
  }

  TextRun& run_;
  unsigned lines_ = 0;  // carriage returns since the last page start
  std::uint64_t carriage_returns_ = 0;
  bool line_feed_seen_ = false;
};

// Indexes the pages of the text and, given a destination, writes the file.
TextRun index_and_write(TextSource& source, file_replacement::ByteSink* destination,
                        std::size_t block_size) {
  TextRun run;
  Pager pager(run);
  block_size = std::max<std::size_t>(block_size, 1);
  std::vector<std::uint8_t> block(block_size);
  std::uint64_t position = kHeaderSize;  // file offset of the block's first byte
  for (;;) {
    // Writes end on multiples of the block size, which lets the page cache hold the file in
    // large pieces.
    const std::size_t wanted = block_size - static_cast<std::size_t>(position % block_size);
    const std::size_t got = source.read({block.data(), wanted});
    if (got == 0) break;
    if (!pager.take(block.data(), got, position, destination != nullptr)) return run;
    if (destination != nullptr) destination->write_at(position, {block.data(), got});
    position += got;
  }
  pager.finish();
  if (destination != nullptr) destination->write_at(0, header_bytes(run.index));
  return run;
}

}  // namespace

TextRun convert_text(TextSource& source, file_replacement::ByteSink& destination,
                     std::size_t block_size) {
  return index_and_write(source, &destination, block_size);
}

TextRun index_text(TextSource& source, std::size_t block_size) {
  return index_and_write(source, nullptr, block_size);
}

}  // namespace docconv
