// Any bytes as a text: the conversion must not fail, must refuse exactly the texts the header
// cannot index, must never write outside the header and the text, and must write exactly the
// file the format defines, checked against a model written here.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "docconv/text_conversion.h"

namespace {

constexpr std::uint8_t kKey = 0xA5;
constexpr std::size_t kFillerUnit = 4096;  // 63 units reach past offset 65535

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_docconv: %s\n", what);
    std::abort();
  }
}

// The first byte picks the read block size. A second byte with bit 6 set stretches the text with
// filler in its middle, so that short inputs reach page starts beyond 65535.
std::size_t block_size_of(std::span<const std::uint8_t> input) {
  return input.empty() ? docconv::kBlockSize : 1 + 16 * std::size_t{input[0]};
}

std::vector<std::uint8_t> text_of(std::span<const std::uint8_t> input) {
  if (input.size() < 2) return {};
  input = input.subspan(1);
  const std::span<const std::uint8_t> rest = input.subspan(1);
  const std::size_t filler = (input[0] & 0x40) ? (input[0] & 0x3F) * kFillerUnit : 0;
  std::vector<std::uint8_t> text(rest.begin(), rest.begin() + rest.size() / 2);
  text.insert(text.end(), filler, 'f');
  text.insert(text.end(), rest.begin() + rest.size() / 2, rest.end());
  return text;
}

// The page starts of a text, or nothing when the header cannot hold them. Carriage returns are
// found with memchr and the text is compared word by word: byte loops in the fuzzer itself would
// cost more than the conversion.
std::optional<std::vector<std::uint32_t>> model_pages(const std::vector<std::uint8_t>& text) {
  std::vector<std::uint32_t> starts{40};
  if (text.empty()) return starts;
  unsigned carriage_returns = 0;
  const std::uint8_t* const begin = text.data();
  const std::uint8_t* const end = begin + text.size();
  for (const std::uint8_t* at = begin;
       (at = static_cast<const std::uint8_t*>(std::memchr(at, 13, end - at))) != nullptr; ++at) {
    if (++carriage_returns % 31 != 0) continue;
    if (starts.size() == 19 || 40 + (at - begin) + 1 > 65535) return std::nullopt;
    starts.push_back(static_cast<std::uint32_t>(40 + (at - begin) + 1));
  }
  return starts;
}

bool unscrambles_to(const std::uint8_t* scrambled, const std::vector<std::uint8_t>& text) {
  constexpr std::uint64_t kWideKey = 0x0101010101010101ULL * kKey;
  std::vector<std::uint8_t> plain(scrambled, scrambled + text.size());
  std::size_t i = 0;
  for (; i + 8 <= plain.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, plain.data() + i, 8);
    word ^= kWideKey;
    std::memcpy(plain.data() + i, &word, 8);
  }
  for (; i < plain.size(); ++i) plain[i] ^= kKey;
  return plain == text;
}

class CheckingSink : public file_replacement::ByteSink {
 public:
  explicit CheckingSink(std::size_t text_length) : bytes_(40 + text_length, 0) {}
  void write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    require(offset + bytes.size() <= bytes_.size(), "written past the end of the file");
    require(offset >= 40 || (offset == 0 && bytes.size() == 40), "the header written in parts");
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    if (offset == 0) header_written_ = true;
  }
  std::vector<std::uint8_t> bytes_;
  bool header_written_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> text = text_of({data, size});
  docconv::MemoryTextSource source(text);
  CheckingSink sink(text.size());
  const docconv::TextRun run = docconv::convert_text(source, sink, block_size_of({data, size}));
  const auto starts = model_pages(text);
  require((run.refusal == docconv::TextRefusal::none) == starts.has_value(), "wrong refusal");
  if (!starts) {
    require(!sink.header_written_, "a header written for a refused text");
    return 0;
  }
  require(sink.header_written_, "no header");
  require(sink.bytes_[0] == starts->size(), "wrong page count");
  for (std::size_t k = 0; k < starts->size(); ++k) {
    require(sink.bytes_[1 + 2 * k] == ((*starts)[k] & 0xFF) &&
                sink.bytes_[2 + 2 * k] == ((*starts)[k] >> 8),
            "wrong page entry");
  }
  require(unscrambles_to(sink.bytes_.data() + 40, text), "the text does not unscramble to itself");
  return 0;
}
