#include "platform/graphics/raster/line_kernel.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/raster/wide_math.h"

namespace brix::gfx {
namespace {

// A line as the stepper sees it: `major` advances one pixel per step, `minor` by the
// rounded slope. Step i's minor offset is floor((2 i dmin + bias) / (2 dmaj)); the bias
// differs by one between the two directions so that a line and its reverse agree.
struct Stepper {
  bool x_major;
  int64_t a0, b0;  // start on the major and minor axes
  int sa, sb;      // directions
  int64_t dmaj, dmin;
  int64_t bias;
};

Stepper make_stepper(ScreenPoint p, ScreenPoint q) {
  const int64_t dx = q.x - p.x, dy = q.y - p.y;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  Stepper s{};
  s.x_major = adx >= ady;
  if (s.x_major) {
    s = {true, p.x, p.y, dx < 0 ? -1 : 1, dy < 0 ? -1 : 1, adx, ady, 0};
  } else {
    s = {false, p.y, p.x, dy < 0 ? -1 : 1, dx < 0 ? -1 : 1, ady, adx, 0};
  }
  s.bias = s.sa > 0 ? s.dmaj : s.dmaj - 1;
  return s;
}

// Narrows [lo, hi] to the steps whose pixel lies inside [amin, amax] x [bmin, bmax]
// (major, minor). Returns false when none does.
bool clip_steps(const Stepper& s, int64_t amin, int64_t amax, int64_t bmin, int64_t bmax,
                int64_t& lo, int64_t& hi) {
  const Wide a_lo = s.sa > 0 ? Wide{amin} - s.a0 : Wide{s.a0} - amax;
  const Wide a_hi = s.sa > 0 ? Wide{amax} - s.a0 : Wide{s.a0} - amin;
  const Wide k_lo = s.sb > 0 ? Wide{bmin} - s.b0 : Wide{s.b0} - bmax;
  const Wide k_hi = s.sb > 0 ? Wide{bmax} - s.b0 : Wide{s.b0} - bmin;
  Wide first = std::max<Wide>(lo, a_lo), last = std::min<Wide>(hi, a_hi);
  if (s.dmin == 0) {
    if (k_lo > 0 || k_hi < 0) return false;
  } else {
    const Wide two_maj = Wide{2} * s.dmaj, two_min = Wide{2} * s.dmin;
    first = std::max(first, ceil_div(two_maj * k_lo - s.bias, two_min));
    last = std::min(last, floor_div(two_maj * (k_hi + 1) - s.bias - 1, two_min));
  }
  if (first > last) return false;
  lo = static_cast<int64_t>(first);
  hi = static_cast<int64_t>(last);
  return true;
}

template <WriteMode M, bool Solid>
void run_steps(Surface& surf, const Stepper& s, int64_t first, int64_t last, uint8_t color,
               uint16_t mask) {
  const int64_t stride = surf.width;
  const int64_t two_maj = s.dmaj > 0 ? 2 * s.dmaj : 1, two_min = 2 * s.dmin;  // a dot has no slope
  // From the first or second pixel the offset is 0 or 1: no division.
  int64_t m = 0, r = s.bias;
  if (first == 1) {
    r += two_min;
    m = r >= two_maj ? 1 : 0;
    r -= m * two_maj;
  } else if (first > 1) {
    const Wide num = Wide{2} * first * s.dmin + s.bias;
    m = static_cast<int64_t>(num / two_maj);
    r = static_cast<int64_t>(num % two_maj);
  }
  const int64_t a = s.a0 + s.sa * first, b = s.b0 + s.sb * m;
  const int64_t x = s.x_major ? a : b, y = s.x_major ? b : a;
  uint8_t* p = surf.pixels.data() + y * stride + x;
  const int64_t major_step = s.x_major ? s.sa : s.sa * stride;
  const int64_t minor_step = s.x_major ? s.sb * stride : s.sb;
  for (int64_t i = first; i <= last; ++i) {
    if (Solid || ((mask >> (15 - (i & 15))) & 1)) write_pixel<M>(p, color);
    // Branch-free by sign masks, which the compiler cannot turn back into a branch: the
    // minor step follows the slope's bit pattern, which predicts badly.
    r += two_min - two_maj;
    const int64_t no_carry = r >> 63;  // all ones when r went below zero
    r += no_carry & two_maj;
    p += major_step + (~no_carry & minor_step);
  }
}

// Lines up to this long step the minor offset in 32.32 fixed point, rounded up: after at most
// kMaxFixedMajor steps the error stays below 1 / (2 dmaj), too little to change a floor.
constexpr int64_t kMaxFixedMajor = 46339;  // 2 dmaj (dmaj + 1) <= 2^32

// Lines up to kMaxShortMajor long from their first or second pixel step the carries: too few
// pixels for the chain of carries to cost more than the divisions that set up the fixed-point
// stepper.

// run_steps for a line no longer than kMaxFixedMajor: each pixel's minor offset comes from
// the step count alone, so pixels do not wait on each other's carries.
template <WriteMode M, bool Solid>
void run_steps_fixed(Surface& surf, const Stepper& s, int64_t first, int64_t last, uint8_t color,
                     uint16_t mask) {
  const int64_t stride = surf.width;
  const int64_t two_maj = s.dmaj > 0 ? 2 * s.dmaj : 1;  // a dot has no slope
  const int64_t num = 2 * first * s.dmin + s.bias;
  const int64_t m = num / two_maj, r = num % two_maj;
  const int64_t a = s.a0 + s.sa * first, b = s.b0 + s.sb * m;
  const int64_t x = s.x_major ? a : b, y = s.x_major ? b : a;
  uint8_t* const p = surf.pixels.data() + y * stride + x;
  const int64_t major_step = s.x_major ? s.sa : s.sa * stride;
  const int64_t minor_step = s.x_major ? s.sb * stride : s.sb;
  constexpr int kFractionBits = 32;
  const uint64_t round_up = two_maj - 1;
  uint64_t acc = ((static_cast<uint64_t>(r) << kFractionBits) + round_up) / two_maj;
  const uint64_t step = ((static_cast<uint64_t>(2 * s.dmin) << kFractionBits) + round_up) / two_maj;
  const int64_t count = last - first + 1;
  for (int64_t j = 0; j < count; ++j) {
    if (Solid || ((mask >> (15 - ((first + j) & 15))) & 1)) {
      write_pixel<M>(p + j * major_step + static_cast<int64_t>(acc >> kFractionBits) * minor_step,
                     color);
    }
    acc += step;
  }
}

template <WriteMode M, bool Solid>
void run_line(Surface& surf, const Stepper& s, int64_t first, int64_t last, uint8_t color,
              uint16_t mask) {
  if (s.dmaj <= kMaxFixedMajor && (first > 1 || s.dmaj > kMaxShortMajor)) {
    run_steps_fixed<M, Solid>(surf, s, first, last, color, mask);
  } else {
    run_steps<M, Solid>(surf, s, first, last, color, mask);
  }
}

void stroke_thin(Surface& surf, ScreenPoint p, ScreenPoint q, uint8_t color, uint16_t mask,
                 WriteMode mode, const ClipRect& clip, SegmentEnds ends) {
  if (clip.empty() || mask == 0) return;
  // Solid lines run upwards: a line and its reverse cover the same pixels, and after a fill,
  // which runs downwards, the lowest rows are the ones still in the cache (polygon outlines).
  if (mask == 0xFFFF && q.y > p.y) {
    std::swap(p, q);
    std::swap(ends.first, ends.last);
  }
  if (mask == 0xFFFF && mode == WriteMode::Copy && ends.first && ends.last &&
      draw_short_solid_line(surf, p, q, color, clip)) {
    return;
  }
  const Stepper s = make_stepper(p, q);
  int64_t first = ends.first ? 0 : 1, last = ends.last ? s.dmaj : s.dmaj - 1;
  // A line's pixels stay within the box of its ends: inside the clip, nothing to cut.
  if (!clip.contains(p.x, p.y) || !clip.contains(q.x, q.y)) {
    const bool ok = s.x_major ? clip_steps(s, clip.x0, clip.x1, clip.y0, clip.y1, first, last)
                              : clip_steps(s, clip.y0, clip.y1, clip.x0, clip.x1, first, last);
    if (!ok) return;
  }
  if (first > last) return;
  const bool solid = mask == 0xFFFF;
  if (mode == WriteMode::Copy) {
    solid ? run_line<WriteMode::Copy, true>(surf, s, first, last, color, mask)
          : run_line<WriteMode::Copy, false>(surf, s, first, last, color, mask);
  } else {
    solid ? run_line<WriteMode::Xor, true>(surf, s, first, last, color, mask)
          : run_line<WriteMode::Xor, false>(surf, s, first, last, color, mask);
  }
}

}  // namespace

void stroke_any_segment(ScreenPoint a, ScreenPoint b, const Pen& pen, const Canvas& canvas,
                        SegmentEnds ends) {
  if (!pen.thick) {
    stroke_thin(canvas.surface, a, b, pen.color, pen.mask, pen.mode, canvas.clip, ends);
    return;
  }
  const int64_t adx = b.x > a.x ? b.x - a.x : a.x - b.x;
  const int64_t ady = b.y > a.y ? b.y - a.y : a.y - b.y;
  const bool x_major = adx >= ady;
  for (int64_t o = -1; o <= 1; ++o) {
    const ScreenPoint d = x_major ? ScreenPoint{0, o} : ScreenPoint{o, 0};
    stroke_thin(canvas.surface, {a.x + d.x, a.y + d.y}, {b.x + d.x, b.y + d.y}, pen.color, pen.mask,
                pen.mode, canvas.clip, ends);
  }
}

void draw_line_screen(int x0, int y0, int x1, int y1, uint8_t color, uint16_t mask,
                      const ClipRect& clip) {
  stroke_thin(state().surface, {x0, y0}, {x1, y1}, color, mask, WriteMode::Copy, clip, {});
}

}  // namespace brix::gfx
