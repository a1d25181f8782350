#include "bmpconv/rle8_pieces.h"

#include <cstring>

namespace bmpconv {
namespace {

// Sixteen bytes at once, in the compiler's vector registers whatever the machine.
using Lanes = std::uint8_t __attribute__((vector_size(16)));
constexpr std::size_t kLaneBytes = sizeof(Lanes);
// Every piece is put in moves of this many bytes; the longer ones (beyond a detail's pieces)
// then in one more fixed stretch up to the longest, so no move count depends on the piece.
constexpr std::size_t kShortPiece = 64;

Lanes load(const std::uint8_t* from) {
  Lanes lanes;
  std::memcpy(&lanes, from, kLaneBytes);
  return lanes;
}

void store(std::uint8_t* to, Lanes lanes) {
  std::memcpy(to, &lanes, kLaneBytes);
}

// Lanes of the repeated colour where is_run is all ones, else the absolute pixels at from.
template <std::size_t From, std::size_t To>
void put_lanes(std::uint8_t* to, const std::uint8_t* from, Lanes colour, Lanes is_run) {
  for (std::size_t i = From; i < To; i += kLaneBytes) {
    store(to + i, (colour & is_run) | (load(from + i) & ~is_run));
  }
}

}  // namespace

Rle8Progress put_rle8_pieces(const std::uint8_t* list, std::size_t at_hand, std::uint8_t* row,
                             std::uint32_t x, std::uint32_t row_pixels) {
  const std::uint8_t* piece = list;
  const std::uint8_t* const last = list + at_hand - kLongestPiece;
  while (piece < last) {
    const unsigned count = piece[0];
    const unsigned code = piece[1];
    // Reckoned without a branch on the kind of piece, which the list's mixture of the two kinds
    // would mispredict: an absolute run has a count of 0 and its length in the code.
    const unsigned absolute = count == 0;
    const std::uint32_t pixels = count + code * absolute;
    // An escape (an end of line, the end of the picture, a move) has a count of 0 and a code
    // below 3.
    if ((count << 8 | code) < 3 || pixels > row_pixels - x) break;
    const Lanes colour = Lanes{} + static_cast<std::uint8_t>(code);
    const Lanes run_mask = Lanes{} + static_cast<std::uint8_t>(absolute - 1);
    std::uint8_t* const to = row + x;
    const std::uint8_t* const from = piece + 2;
    put_lanes<0, kShortPiece>(to, from, colour, run_mask);
    if (pixels > kShortPiece) put_lanes<kShortPiece, kRle8MoveReach>(to, from, colour, run_mask);
    x += pixels;
    // Absolute pixels end on a 16-bit boundary.
    piece += 2 + (code + (code & 1)) * absolute;
  }
  return {static_cast<std::size_t>(piece - list), x};
}

}  // namespace bmpconv
