#include "text_conversion.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace docconv {

void scramble_text(std::span<std::uint8_t> bytes) {
  constexpr std::uint64_t kWideKey = 0x0101010101010101ULL * kTextScrambleKey;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    word ^= kWideKey;
    std::memcpy(bytes.data() + i, &word, 8);
  }
  for (; i < bytes.size(); ++i) bytes[i] ^= kTextScrambleKey;
}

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

// Indexes the pages of the text and, given a destination, writes the file.
TextRun index_and_write(TextSource& source, TextSink* destination, std::size_t block_size) {
  TextRun run;
  block_size = std::max<std::size_t>(block_size, 1);
  std::vector<std::uint8_t> block(block_size);
  std::uint64_t position = kHeaderSize;  // file offset of the block's first byte
  unsigned lines = 0;
  for (;;) {
    // Writes end on multiples of the block size, which lets the page cache hold the file in
    // large pieces.
    const std::size_t wanted = block_size - static_cast<std::size_t>(position % block_size);
    const std::size_t got = source.read({block.data(), wanted});
    if (got == 0) break;
    const std::uint8_t* const begin = block.data();
    const std::uint8_t* const end = begin + got;
    for (const std::uint8_t* scan = begin; scan < end; ++scan) {
      scan = static_cast<const std::uint8_t*>(
          std::memchr(scan, kCarriageReturn, static_cast<std::size_t>(end - scan)));
      if (scan == nullptr) break;
      if (++lines < kLinesPerPage) continue;
      lines = 0;
      // The next page starts right behind the carriage return that completes this one.
      const std::uint64_t start = position + static_cast<std::uint64_t>(scan - begin) + 1;
      if (run.index.pages == kMaxPages) {
        run.refusal = TextRefusal::too_many_pages;
        return run;
      }
      if (start >= kPageStartLimit) {
        run.refusal = TextRefusal::page_too_far;
        run.refused_page_start = start;
        return run;
      }
      run.index.starts[run.index.pages++] = static_cast<std::uint16_t>(start);
    }
    if (destination != nullptr) {
      scramble_text({block.data(), got});
      destination->write_at(position, {block.data(), got});
    }
    position += got;
  }
  if (destination != nullptr) destination->write_at(0, header_bytes(run.index));
  return run;
}

}  // namespace

TextRun convert_text(TextSource& source, TextSink& destination, std::size_t block_size) {
  return index_and_write(source, &destination, block_size);
}

TextRun index_text(TextSource& source, std::size_t block_size) {
  return index_and_write(source, nullptr, block_size);
}

}  // namespace docconv
