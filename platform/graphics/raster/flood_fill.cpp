#include "platform/graphics/raster/flood_fill.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <vector>

namespace brix::gfx {
namespace {

// One bit per pixel of the clip rectangle: filled already. A row's filled pixels are always
// whole runs of non-border pixels (a run is filled from end to end at once, never twice), so
// testing one pixel of a run tells for all of it. A count per row lets rows that are wholly
// filled or not filled at all skip the bits.
class FilledBits {
 public:
  explicit FilledBits(const ClipRect& clip)
      : x0_(clip.x0),
        y0_(clip.y0),
        words_per_row_(static_cast<size_t>(clip.x1 - clip.x0 + 64) / 64),
        words_(words_per_row_ * static_cast<size_t>(clip.y1 - clip.y0 + 1), 0),
        counts_(static_cast<size_t>(clip.y1 - clip.y0 + 1), 0) {}

  bool test(int x, int y) const {
    const size_t i = index(x);
    return (row(y)[i / 64] >> (i % 64)) & 1;
  }

  // Pixels of row y filled so far.
  int count(int y) const { return counts_[static_cast<size_t>(y - y0_)]; }

  // Marks [xl, xr] of row y, none of it marked before.
  void mark(int y, int xl, int xr) {
    counts_[static_cast<size_t>(y - y0_)] += xr - xl + 1;
    uint64_t* w = row(y);
    const size_t a = index(xl), b = index(xr);
    const size_t wa = a / 64, wb = b / 64;
    const uint64_t head = ~uint64_t{0} << (a % 64);
    const uint64_t tail = ~uint64_t{0} >> (63 - b % 64);
    if (wa == wb) {
      w[wa] |= head & tail;
      return;
    }
    w[wa] |= head;
    for (size_t i = wa + 1; i < wb; ++i) w[i] = ~uint64_t{0};
    w[wb] |= tail;
  }

  // The first x in [x, x1] of row y whose bit is `filled`, or x1 + 1.
  int next(int y, int x, int x1, bool filled) const {
    const uint64_t* w = row(y);
    const size_t last = index(x1);
    size_t i = index(x);
    while (i <= last) {
      uint64_t bits = filled ? w[i / 64] : ~w[i / 64];
      bits &= ~uint64_t{0} << (i % 64);
      if (bits != 0) {
        const size_t found = (i & ~size_t{63}) + static_cast<size_t>(std::countr_zero(bits));
        return found <= last ? x0_ + static_cast<int>(found) : x1 + 1;
      }
      i = (i & ~size_t{63}) + 64;
    }
    return x1 + 1;
  }

 private:
  size_t index(int x) const { return static_cast<size_t>(x - x0_); }
  uint64_t* row(int y) { return words_.data() + static_cast<size_t>(y - y0_) * words_per_row_; }
  const uint64_t* row(int y) const {
    return words_.data() + static_cast<size_t>(y - y0_) * words_per_row_;
  }

  int x0_, y0_;
  size_t words_per_row_;
  std::vector<uint64_t> words_;
  std::vector<int> counts_;
};

// Pixels [l, r] of row y are not the border colour and were not filled when it was found.
struct Span {
  int y, l, r;
};

constexpr uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;

// One bit per byte of v: its top bit where the byte is zero, nothing elsewhere.
inline uint64_t zero_bytes(uint64_t v) {
  return ~(((v & kLowBits) + kLowBits) | v | kLowBits);
}

inline uint64_t load_word(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The bytes of a word read in memory order from its low end, as the word tests below need.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

class FloodFill {
 public:
  FloodFill(uint8_t border, const Brush& brush, const Canvas& canvas)
      : border_(border),
        border_word_(uint64_t{border} * 0x0101010101010101ull),
        brush_(brush),
        surface_(canvas.surface),
        clip_(canvas.clip),
        filled_(canvas.clip) {}

  void run(int x, int y) {
    pending_.push_back({y, x, x});
    while (!pending_.empty()) {
      const Span s = pending_.back();
      pending_.pop_back();
      if (!filled_.test(s.l, s.y)) fill_run(s);
    }
  }

 private:
  // Widens the span to its whole run, fills it, and queues the runs it touches above and below.
  void fill_run(Span s) {
    uint8_t* row = surface_.row(s.y);
    s.l = last_border_before(row, s.l) + 1;
    s.r = first_border(row, s.r + 1, clip_.x1) - 1;
    filled_.mark(s.y, s.l, s.r);
    fill_row_span(row, s.y, s.l, s.r, brush_);
    if (s.y > clip_.y0) queue_runs(s.y - 1, s.l, s.r);
    if (s.y < clip_.y1) queue_runs(s.y + 1, s.l, s.r);
  }

  // Queues every run of row y that meets [l, r] and is not filled yet. Filled pixels are
  // skipped by their bits, without reading them: what the brush laid there does not count.
  void queue_runs(int y, int l, int r) {
    const int filled = filled_.count(y);
    if (filled == clip_.x1 - clip_.x0 + 1) return;
    if (filled == 0) return queue_unfilled_runs(y, l, r);
    for (int x = filled_.next(y, l, r, false); x <= r; x = filled_.next(y, x, r, false)) {
      const int end = filled_.next(y, x, r, true) - 1;
      queue_unfilled_runs(y, x, end);
      x = end + 1;
    }
  }

  // Queues the runs of row y in [l, r], none of which is filled.
  void queue_unfilled_runs(int y, int l, int r) {
    const uint8_t* row = surface_.row(y);
    int x = l;
    while (x <= r) {
      while (x <= r && row[x] == border_) ++x;
      if (x > r) break;
      const int stop = first_border(row, x, r);
      pending_.push_back({y, x, stop - 1});
      x = stop + 1;
    }
  }

  // The first x in [from, to] of the border colour, or to + 1. Runs are often short: the
  // first byte alone, then the first 16 as two words, before the library search is worth its
  // call.
  int first_border(const uint8_t* row, int from, int to) const {
    int x = from;
    if (kLittleEndian && to - from >= 15) {
      // A wall right at the start, as between narrow runs, costs one compare.
      if (row[x] == border_) return x;
      for (const int end = from + 16; x < end; x += 8) {
        if (const uint64_t hits = zero_bytes(load_word(row + x) ^ border_word_))
          return x + std::countr_zero(hits) / 8;
      }
    } else {
      for (const int near_end = std::min(to, from + 15); x <= near_end; ++x)
        if (row[x] == border_) return x;
    }
    if (x > to) return to + 1;
    const void* p = std::memchr(row + x, border_, static_cast<size_t>(to - x + 1));
    return p != nullptr ? static_cast<int>(static_cast<const uint8_t*>(p) - row) : to + 1;
  }

  // The last x left of `before` (down to the clip edge) of the border colour, or clip x0 - 1.
  int last_border_before(const uint8_t* row, int before) const {
    int x = before - 1;
    if (kLittleEndian && x - clip_.x0 >= 15) {
      if (row[x] == border_) return x;
      for (const int end = x - 16; x > end; x -= 8) {
        if (const uint64_t hits = zero_bytes(load_word(row + x - 7) ^ border_word_))
          return x - std::countl_zero(hits) / 8;
      }
    } else {
      for (const int near_end = std::max(clip_.x0, before - 16); x >= near_end; --x)
        if (row[x] == border_) return x;
    }
    if (x < clip_.x0) return clip_.x0 - 1;
    const void* p = memrchr(row + clip_.x0, border_, static_cast<size_t>(x - clip_.x0 + 1));
    return p != nullptr ? static_cast<int>(static_cast<const uint8_t*>(p) - row) : clip_.x0 - 1;
  }

  uint8_t border_;
  uint64_t border_word_;  // the border colour in every byte
  const Brush& brush_;
  Surface& surface_;
  ClipRect clip_;
  FilledBits filled_;
  std::vector<Span> pending_;
};

}  // namespace

bool flood_fill(int x, int y, uint8_t border, const Brush& brush, const Canvas& canvas) {
  try {
    FloodFill fill(border, brush, canvas);
    fill.run(x, y);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace brix::gfx
