/*
 * Finds a text's page starts with model_pages; model_file then stores them in a 40-byte header and
 * puts the XORed text behind it. A start is an offset in the finished file, so the first is 40
 * even for an empty text.
 */
#include "tests/converters/text_model.h"

namespace converter_test {

std::optional<std::vector<std::uint32_t>> model_pages(const Bytes& text) {
  std::vector<std::uint32_t> starts{40};
  int carriage_returns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The count rises only on a carriage return, because || stops at the first true operand.
    if (text[i] != 13 || ++carriage_returns % 31 != 0) continue;
    starts.push_back(static_cast<std::uint32_t>(40 + i + 1));
    // The count byte and 19 two-byte starts take 39 of the 40 header bytes.
    if (starts.size() > 19 || starts.back() > 65535) return std::nullopt;
  }
  return starts;
}

Bytes model_file(const Bytes& text, const std::vector<std::uint32_t>& starts) {
  Bytes file(40, 0);
  file.reserve(40 + text.size());
  file[0] = static_cast<std::uint8_t>(starts.size());
  for (std::size_t k = 0; k < starts.size(); ++k) {
    file[1 + 2 * k] = starts[k] & 0xFF;
    file[2 + 2 * k] = static_cast<std::uint8_t>(starts[k] >> 8);
  }
  for (std::uint8_t b : text) file.push_back(b ^ kTextKey);
  return file;
}

Bytes repeated(const std::string& line, int times) {
  Bytes text;
  for (int i = 0; i < times; ++i) text.insert(text.end(), line.begin(), line.end());
  return text;
}

Bytes run_of(char c, std::size_t length) {
  return Bytes(length, static_cast<std::uint8_t>(c));
}

Bytes joined(const Bytes& a, const Bytes& b) {
  Bytes text = a;
  text.insert(text.end(), b.begin(), b.end());
  return text;
}

}  // namespace converter_test
