// Reading the two scrambled file formats back: the picture file bmpconv writes and the text file
// docconv writes, recognised by their layout, every length checked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/surface/surface.h"

namespace brixview {

// A picture, unscrambled; it refers to the file's bytes, which must outlive it.
struct Picture {
  int bits_per_pixel = 8;  // 4 or 8
  int width = 0;
  int height = 0;
  int colours = 256;                // 16 or 256
  brix::gfx::Palette256 palette{};  // entries from colours on are black
  // The pixel data as stored: rows from the bottom up, each padded to four bytes, cut off after
  // width x height bytes (half at 16 colours), so that the top rows of a picture whose rows
  // are padded are not all there.
  std::span<const std::uint8_t> pixel_data;

  // Bytes from one row to the next in the pixel data.
  std::size_t stride() const;
  // Whether the pixel data holds (x, y), y counted from the top.
  bool holds(int x, int y) const;
  // The palette index at (x, y), y counted from the top; 0 where the data does not hold it.
  std::uint8_t index_at(int x, int y) const;
  // Palette indices of row y (from the top), columns x to x + count - 1, into out.
  void row_indices(int y, int x, int count, std::uint8_t* out) const;
};

// A text, unscrambled, and where its pages start in it.
struct Text {
  std::vector<std::uint8_t> bytes;
  std::vector<std::size_t> page_starts;  // offsets into bytes, the first 0

  int pages() const { return static_cast<int>(page_starts.size()); }
  // The bytes of page (0-based).
  std::span<const std::uint8_t> page(int page) const;
};

// A file that is neither, with what is wrong with it.
struct Damaged {
  std::string reason;
};

using ScrambledFile = std::variant<Picture, Text, Damaged>;

// Recognises and reads bytes: a picture file (its first byte unscrambles to 4 or 8) or a text
// file (a page count of 1 to 19 and an index starting at 40); anything that breaks the layout
// it seems to have is Damaged, with a reason a person can act on.
ScrambledFile read_scrambled_file(std::span<const std::uint8_t> bytes);

}  // namespace brixview
