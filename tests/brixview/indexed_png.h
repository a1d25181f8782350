// An 8-bit indexed PNG read back for the tests: its indices and its palette.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brixview_test {

struct IndexedPng {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;                 // rows top first
  std::vector<std::array<std::uint8_t, 3>> palette;  // red, green, blue
};

// Nothing when the file is missing or not an 8-bit indexed PNG.
std::optional<IndexedPng> read_indexed_png(const std::string& path);

}  // namespace brixview_test
