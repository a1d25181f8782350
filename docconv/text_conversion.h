// Turns a text into the scrambled text file: a 40-byte header with the index of its 31-line
// pages, then every byte of the text scrambled.
#pragma once

#include <array>
#include <cstdint>

#include "docconv/text_io.h"
#include "file_replacement/byte_sink.h"

namespace docconv {

// Combined by exclusive-or with every byte of the text; the header is stored plain.
inline constexpr std::uint8_t kTextScrambleKey = 0xA5;
inline constexpr std::size_t kHeaderSize = 40;
inline constexpr unsigned kMaxPages = 19;  // a count byte and 19 16-bit entries fill the header
inline constexpr unsigned kLinesPerPage = 31;
inline constexpr std::uint8_t kCarriageReturn = 13;
// Entries are 16-bit, so every page must start below this offset.
inline constexpr std::uint64_t kPageStartLimit = 65536;

// Where each page starts in the file; entry 0 is always the start of the text.
struct PageIndex {
  unsigned pages = 1;
  std::array<std::uint16_t, kMaxPages> starts{static_cast<std::uint16_t>(kHeaderSize)};
};

enum class TextRefusal {
  none,
  too_many_pages,  // the text needs a page beyond the 19th
  page_too_far,    // a page would start at offset 65536 or beyond
};

struct TextRun {
  TextRefusal refusal = TextRefusal::none;
  PageIndex index;
  std::uint64_t refused_page_start = 0;  // for page_too_far: where that page would start
  // Line feeds but no carriage return: a text of Unix lines, which makes a single page.
  bool line_feeds_only = false;
};

// Writes the text scrambled from offset 40 on and then the header at offset 0. A refused text
// stops the run part-way; the caller discards what was written. The text streams in blocks of
// block_size; tests choose small ones to cross many block ends.
TextRun convert_text(TextSource& source, file_replacement::ByteSink& destination,
                     std::size_t block_size = kBlockSize);

// Reads the whole text and indexes its pages as convert_text would, writing nothing; tells
// before a destination is touched whether the text will be refused.
TextRun index_text(TextSource& source, std::size_t block_size = kBlockSize);

// The 40-byte header: the page count, the entries low byte first, zeros behind the last one.
std::array<std::uint8_t, kHeaderSize> header_bytes(const PageIndex& index);

}  // namespace docconv
