#include "docconv/text_conversion.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "file_replacement/overlapped_writer.h"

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

constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kScrambledReturn = kCarriageReturn ^ kTextScrambleKey;

// Sixteen bytes at once, in the compiler's vector registers whatever the machine.
using Lanes = std::uint8_t __attribute__((vector_size(16)));
constexpr std::size_t kLaneBytes = sizeof(Lanes);
// Bytes counted in one go: each lane counts at most 128 of them, which fits its byte.
constexpr std::size_t kSegment = 2048;

// Counts the carriage returns among length bytes (a multiple of 16, at most kSegment) and
// scrambles them when Scramble is set, in one pass.
template <bool Scramble>
unsigned count_returns(std::uint8_t* bytes, std::size_t length) {
  const Lanes returns = Lanes{} + kCarriageReturn;
  const Lanes key = Lanes{} + kTextScrambleKey;
  Lanes counts{};
  for (std::size_t i = 0; i < length; i += kLaneBytes) {
    Lanes lanes;
    std::memcpy(&lanes, bytes + i, kLaneBytes);
    counts -= reinterpret_cast<Lanes>(lanes == returns);  // a match is all ones, -1
    if constexpr (Scramble) {
      lanes ^= key;
      std::memcpy(bytes + i, &lanes, kLaneBytes);
    }
  }
  unsigned total = 0;
  for (std::size_t lane = 0; lane < kLaneBytes; ++lane) total += counts[lane];
  return total;
}

// Pages a text as it streams past, block by block.
class Pager {
 public:
  explicit Pager(TextRun& run) : run_(run) {}

  // Counts the carriage returns of bytes, which start at file offset position, and scrambles
  // them when scramble is set, in one pass; false once the text is refused.
  bool take(std::uint8_t* bytes, std::size_t length, std::uint64_t position, bool scramble) {
    const std::uint8_t stored_return = scramble ? kScrambledReturn : kCarriageReturn;
    std::size_t i = 0;
    while (length - i >= kLaneBytes) {
      const std::size_t part = std::min(kSegment, (length - i) / kLaneBytes * kLaneBytes);
      const unsigned returns =
          scramble ? count_returns<true>(bytes + i, part) : count_returns<false>(bytes + i, part);
      carriage_returns_ += returns;
      if (lines_ + returns < kLinesPerPage) {
        lines_ += returns;
      } else if (!page_bytes(bytes + i, part, position + i, stored_return)) {
        return false;
      }
      i += part;
    }
    for (std::size_t k = i; k < length; ++k) carriage_returns_ += bytes[k] == kCarriageReturn;
    if (!page_bytes(bytes + i, length - i, position + i, kCarriageReturn)) return false;
    if (scramble) {
      for (std::size_t k = i; k < length; ++k) bytes[k] ^= kTextScrambleKey;
    }
    if (!line_feed_seen_ && carriage_returns_ == 0) {
      line_feed_seen_ = std::memchr(bytes, scramble ? kLineFeed ^ kTextScrambleKey : kLineFeed,
                                    length) != nullptr;
    }
    return true;
  }

  void finish() { run_.line_feeds_only = line_feed_seen_ && carriage_returns_ == 0; }

 private:
  // Steps through bytes one by one where a page may end among them; a carriage return is
  // stored_return there (scrambled or not).
  bool page_bytes(const std::uint8_t* bytes, std::size_t length, std::uint64_t position,
                  std::uint8_t stored_return) {
    for (std::size_t k = 0; k < length; ++k) {
      if (bytes[k] != stored_return || ++lines_ < kLinesPerPage) continue;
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

// Indexes the pages of the text and, given a destination, writes the file; each block is written
// while the next is read and scrambled.
TextRun index_and_write(TextSource& source, file_replacement::ByteSink* destination,
                        std::size_t block_size) {
  TextRun run;
  Pager pager(run);
  block_size = std::max<std::size_t>(block_size, 1);
  std::optional<file_replacement::OverlappedWriter> writer;
  std::vector<std::uint8_t> counted_only;
  if (destination != nullptr) {
    writer.emplace(*destination, block_size);
  } else {
    counted_only.resize(block_size);
  }
  std::uint64_t position = kHeaderSize;  // file offset of the block's first byte
  for (;;) {
    // Writes end on multiples of the block size, which lets the page cache hold the file in
    // large pieces.
    const std::size_t wanted = block_size - static_cast<std::size_t>(position % block_size);
    const std::span<std::uint8_t> block = writer ? writer->block() : std::span(counted_only);
    const std::size_t got = source.read(block.first(wanted));
    if (got == 0) break;
    if (!pager.take(block.data(), got, position, writer.has_value())) return run;
    if (writer) writer->submit(position, got);
    position += got;
  }
  pager.finish();
  if (writer) {
    writer->finish();
    destination->write_at(0, header_bytes(run.index));
  }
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
