// The rectangle drawing may touch, in screen coordinates, the one entry every public drawing
// call goes through, and the unchecked pixel writes behind it. Public calls clip once, at
// their entry; kernels below receive valid pixels only.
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
inline ClipRect active_clip(const State& s) {
  ClipRect r{0, 0, s.surface.width - 1, s.surface.height - 1};
  if (s.viewport.clip) {
    r.x0 = std::max(r.x0, s.viewport.left);
    r.y0 = std::max(r.y0, s.viewport.top);
    r.x1 = std::min(r.x1, s.viewport.right);
    r.y1 = std::min(r.y1, s.viewport.bottom);
  }
  return r;
}

inline ClipRect active_clip() {
  return active_clip(state());
}

// Viewport-relative coordinates to screen coordinates.
inline ScreenPoint to_screen(int64_t x, int64_t y) {
  const Viewport& v = state().viewport;
  return {x + v.left, y + v.top};
}

// What a drawing call draws on: the surface and the rectangle of it the call may touch.
struct Canvas {
  Surface& surface;
  ClipRect clip;
};

// The canvas drawing calls draw on now: the drawing surface and the active clip. Outside
// graphics (before initgraph, after closegraph) the surface is empty, so nothing is drawn, and
// the call records the classic grNoInitGraph.
inline Canvas drawing_canvas(State& s) {
  if (!s.initialized) s.error = grNoInitGraph;
  return {s.surface, active_clip(s)};
}

// Counts a change of the frame: displays show it when the program next waits.
inline void mark_frame_changed(State& s) {
  bump_serial(s.content_serial);
}

// Every public drawing call starts here: the frame counts as changed once per call, and the
// call draws on the canvas returned (the clears keep to rectangles of their own). Only
// putpixel takes the two steps apart, since a clipped pixel changes nothing.
inline Canvas start_drawing_call(State& s) {
  mark_frame_changed(s);
  return drawing_canvas(s);
}

inline Canvas start_drawing_call() {
  return start_drawing_call(state());
}

// Callers must have clipped (sx, sy) to the surface.
inline void plot_unchecked(Surface& surface, int sx, int sy, uint8_t color) {
  surface.row(sy)[sx] = color;
}

inline void plot_unchecked(int sx, int sy, uint8_t color) {
  plot_unchecked(state().surface, sx, sy, color);
}

}  // namespace brix::gfx
