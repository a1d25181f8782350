/*
 * Replays the run list with a cursor (x, y) over a grid of one int per pixel, padding columns
 * included, and packs the grid into bytes once the end mark is met. Any step that would leave the
 * list or the grid gives up with nothing, so a partial picture is never returned.
 */
#include "tests/fuzz/converters/rle_reference.h"

namespace fuzz_reference {

std::optional<std::vector<std::uint8_t>> decode_run_list(std::span<const std::uint8_t> list,
                                                         int bits, std::uint32_t width,
                                                         std::uint32_t height) {
  // Rows round up to whole 32-bit words: 5 pixels at 4 bits are 20 bits, so stride is 4 bytes and
  // row_pixels is 8.
  const std::size_t stride = (std::size_t{width} * bits + 31) / 32 * 4;
  const std::size_t row_pixels = stride * 8 / bits;
  std::vector<std::vector<int>> grid(height, std::vector<int>(row_pixels, 0));
  std::size_t at = 0;
  std::size_t x = 0;
  std::size_t y = 0;
  const auto set = [&](int pixel) {
    if (y >= height || x >= row_pixels) return false;
    grid[y][x++] = pixel;
    return true;
  };
  bool ended = false;
  while (!ended) {
    if (at + 2 > list.size()) return std::nullopt;
    const int first = list[at];
    const int second = list[at + 1];
    at += 2;
    if (first > 0) {
      for (int i = 0; i < first; ++i) {
        const int pixel = bits == 8 ? second : (i % 2 == 0 ? second >> 4 : second & 15);
        if (!set(pixel)) return std::nullopt;
      }
    } else if (second == 0) {
      // Ending the top row leaves y equal to height, which is still valid; ending yet another row
      // is not.
      if (y >= height) return std::nullopt;
      ++y;
      x = 0;
    } else if (second == 1) {
      ended = true;
    } else if (second == 2) {
      if (at + 2 > list.size()) return std::nullopt;
      x += list[at];
      y += list[at + 1];
      at += 2;
      if (x > row_pixels || y > height) return std::nullopt;
    } else {
      const std::size_t bytes = bits == 8 ? second : (second + 1) / 2;
      // Literal bytes are padded to an even count, and the pad byte must be present too: 5 pixels
      // at 4 bits take 3 bytes plus 1.
      if (at + bytes + bytes % 2 > list.size()) return std::nullopt;
      for (int i = 0; i < second; ++i) {
        const int byte = list[at + (bits == 8 ? i : i / 2)];
        const int pixel = bits == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 15);
        if (!set(pixel)) return std::nullopt;
      }
      at += bytes + bytes % 2;
    }
  }
  std::vector<std::uint8_t> pixels(stride * height, 0);
  for (std::size_t row = 0; row < height; ++row) {
    for (std::size_t column = 0; column < row_pixels; ++column) {
      const int pixel = grid[row][column];
      if (bits == 8) {
        pixels[row * stride + column] = static_cast<std::uint8_t>(pixel);
      } else {
        pixels[row * stride + column / 2] |=
            static_cast<std::uint8_t>(column % 2 == 0 ? pixel << 4 : pixel);
      }
    }
  }
  return pixels;
}

}  // namespace fuzz_reference
