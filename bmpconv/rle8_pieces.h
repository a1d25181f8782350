// The common pieces of an 8-bit run list (runs of one colour and absolute runs) decoded in wide
// moves, without a branch on which kind of piece comes next.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bmpconv {

// How far from a piece's first pixel its moves reach: a row needs this much room behind it.
inline constexpr std::size_t kRle8MoveReach = 256;
// The longest piece of a run list: an escape, a count and 255 absolute pixels, padded.
inline constexpr std::size_t kLongestPiece = 2 + 255 + 1;

struct Rle8Progress {
  std::size_t list_bytes;  // of the run list taken
  std::uint32_t x;         // the column after the last pixel put
};

// Puts the runs and absolute runs at the start of list into row from column x on, as long as
// more than kLongestPiece bytes of the list are at hand; stops before an escape (an end of line,
// the end of the picture or a move) and before a piece that would pass row_pixels, which the
// caller reads piece by piece. Row bytes up to kRle8MoveReach from the last piece's first pixel
// are overwritten; the list is read only within at_hand.
Rle8Progress put_rle8_pieces(const std::uint8_t* list, std::size_t at_hand, std::uint8_t* row,
                             std::uint32_t x, std::uint32_t row_pixels);

}  // namespace bmpconv
