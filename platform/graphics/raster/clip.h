// The rectangle drawing may touch, in screen coordinates, and the unchecked pixel writes
// behind it. Public calls clip once, at their entry; kernels below receive valid pixels only.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/graphics/state.h"

namespace brix::gfx {

// Inclusive screen rectangle; empty when x0 > x1 or y0 > y1.
struct ClipRect {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool empty() const { return x0 > x1 || y0 > y1; }
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool contains(int64_t x, int64_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// A point in screen coordinates. Viewport-relative 16-bit input plus the viewport offset
// (or any int a caller passes) need more than 32 bits once differences are taken.
struct ScreenPoint {
  int64_t x = 0, y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The viewport cut to the screen when clipping is on, else the whole screen.
inline ClipRect active_clip() {
  const State& s = state();
  ClipRect r{0, 0, s.surface.width - 1, s.surface.height - 1};
  if (s.viewport.clip) {
    r.x0 = std::max(r.x0, s.viewport.left);
    r.y0 = std::max(r.y0, s.viewport.top);
    r.x1 = std::min(r.x1, s.viewport.right);
    r.y1 = std::min(r.y1, s.viewport.bottom);
  }
  return r;
}

// Viewport-relative coordinates to screen coordinates.
inline ScreenPoint to_screen(int64_t x, int64_t y) {
  const Viewport& v = state().viewport;
  return {x + v.left, y + v.top};
}

// Callers must have clipped (sx, sy) to the surface.
inline void plot_unchecked(int sx, int sy, uint8_t color) {
  state().surface.row(sy)[sx] = color;
}

inline void plot_clipped(int sx, int sy, uint8_t color, const ClipRect& clip) {
  if (clip.contains(sx, sy)) plot_unchecked(sx, sy, color);
}

}  // namespace brix::gfx

namespace brix::gfx {

// Every public drawing call starts here: the frame counts as changed once per call, and the
// call draws within the rectangle returned.
inline ClipRect start_drawing_call() {
  ++state().content_serial;
  return active_clip();
}

}  // namespace brix::gfx
