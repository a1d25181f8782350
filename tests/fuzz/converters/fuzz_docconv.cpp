// Any bytes as a text: the conversion must not fail, must refuse exactly the texts the header
// cannot index, must never write outside the header and the text, and must write exactly the
// file the format defines, checked against a model written here.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "text_conversion.h"

namespace {

constexpr std::uint8_t kKey = 0xA5;
constexpr std::size_t kFillerUnit = 17 * 1024;  // 63 units reach past the first read block

void require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_docconv: %s\n", what);
    std::abort();
  }
}

// A first byte with bit 6 set stretches the text with filler in its middle, so that short
// inputs reach page starts beyond 65535 and lines across read blocks.
std::vector<std::uint8_t> text_of(std::span<const std::uint8_t> input) {
  if (input.empty()) return {};
  const std::span<const std::uint8_t> rest = input.subspan(1);
  const std::size_t filler = (input[0] & 0x40) ? (input[0] & 0x3F) * kFillerUnit : 0;
  std::vector<std::uint8_t> text(rest.begin(), rest.begin() + rest.size() / 2);
  text.insert(text.end(), filler, 'f');
  text.insert(text.end(), rest.begin() + rest.size() / 2, rest.end());
  return text;
}

// The page starts of a text, or nothing when the header cannot hold them.
std::optional<std::vector<std::uint32_t>> model_pages(const std::vector<std::uint8_t>& text) {
  std::vector<std::uint32_t> starts{40};
  unsigned carriage_returns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != 13 || ++carriage_returns % 31 != 0) continue;
    if (starts.size() == 19 || 40 + i + 1 > 65535) return std::nullopt;
    starts.push_back(static_cast<std::uint32_t>(40 + i + 1));
  }
  return starts;
}

class CheckingSink : public docconv::TextSink {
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
  const docconv::TextRun run = docconv::convert_text(source, sink);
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
  for (std::size_t i = 0; i < text.size(); ++i) {
    require((sink.bytes_[40 + i] ^ kKey) == text[i], "text byte not scrambled back to itself");
  }
  return 0;
}
