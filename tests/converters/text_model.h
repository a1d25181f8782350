// What docconv must write for a text, worked out from the scrambled text file's layout and
// written here independently of the converter; and texts made to order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace converter_test {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kTextKey = 0xA5;  // the text scramble key the README states

// The page starts of a text, or nothing when the header cannot hold them.
std::optional<std::vector<std::uint32_t>> model_pages(const Bytes& text);
// The scrambled text file of text with those page starts.
Bytes model_file(const Bytes& text, const std::vector<std::uint32_t>& starts);

Bytes repeated(const std::string& line, int times);
Bytes run_of(char c, std::size_t length);
Bytes joined(const Bytes& a, const Bytes& b);

}  // namespace converter_test
