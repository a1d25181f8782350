// One-pixel and thick lines in screen coordinates, clipped to a rectangle without moving
// their pixels: the stepper starts at the clip edge, found analytically, so a line costs
// time in proportion to its pixels inside the rectangle.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/graphics/raster/clip.h"
#include "platform/graphics/raster/pen.h"

namespace brix::gfx {

// Which end pixels a segment draws; polylines give each shared vertex to one segment.
struct SegmentEnds {
  bool first = true;
  bool last = true;
};

// Lines up to this long (along the major axis) with both ends inside the clip, solid and
// copied, are drawn by draw_short_solid_line.
constexpr int64_t kMaxShortMajor = 32;

// The common short line: solid, copied, both ends inside the clip and at most kMaxShortMajor
// long, drawn inline by the carry stepper from its lower end (every solid line runs upwards,
// and a line and its reverse cover the same pixels). False, drawing nothing, for any other.
inline bool draw_short_solid_line(Surface& surface, ScreenPoint p, ScreenPoint q, uint8_t color,
                                  const ClipRect& clip) {
  if (!clip.contains(p.x, p.y) || !clip.contains(q.x, q.y)) return false;
  if (q.y > p.y) std::swap(p, q);
  const int64_t dx = q.x - p.x, dy = q.y - p.y;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool x_major = adx >= ady;
  const int64_t dmaj = x_major ? adx : ady, dmin = x_major ? ady : adx;
  if (dmaj > kMaxShortMajor) return false;
  const int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1, stride = surface.width;
  const int64_t major_step = x_major ? sx : sy * stride, minor_step = x_major ? sy * stride : sx;
  const int64_t two_maj = dmaj > 0 ? 2 * dmaj : 1, two_min = 2 * dmin;  // a dot has no slope
  // Step i's minor offset is floor((2 i dmin + bias) / (2 dmaj)); the bias differs by one
  // between the two directions of the major axis so that a line and its reverse agree.
  int64_t r = (x_major ? sx : sy) > 0 ? dmaj : dmaj - 1;
  uint8_t* px = surface.pixels.data() + p.y * stride + p.x;
  for (int64_t i = 0; i <= dmaj; ++i) {
    *px = color;
    // The carry as a sign mask: the compiler cannot turn it back into a branch, which the
    // slope's bit pattern would predict badly.
    r += two_min - two_maj;
    const int64_t no_carry = r >> 63;  // all ones when r went below zero
    r += no_carry & two_maj;
    px += major_step + (~no_carry & minor_step);
  }
  return true;
}

// stroke_segment for any pen and line.
void stroke_any_segment(ScreenPoint a, ScreenPoint b, const Pen& pen, const Canvas& canvas,
                        SegmentEnds ends);

// Draws from a to b with the pen (three parallel lines when thick, offset across the major
// axis) on the canvas, within its clip. A line and its reverse cover the same pixels; the
// mask starts at a. The common short line is drawn without a call.
inline void stroke_segment(ScreenPoint a, ScreenPoint b, const Pen& pen, const Canvas& canvas,
                           SegmentEnds ends = {}) {
  if (!pen.thick && pen.mask == 0xFFFF && pen.mode == WriteMode::Copy && ends.first && ends.last &&
      draw_short_solid_line(canvas.surface, a, b, pen.color, canvas.clip)) {
    return;
  }
  stroke_any_segment(a, b, pen, canvas, ends);
}

// Draws from (x0, y0) to (x1, y1) inclusive, copying, on the drawing surface; bit 15 of mask
// first, repeating every 16 pixels. Pixels outside clip are skipped but still advance the
// mask. The public call that draws through it counts the change of the frame, once.
void draw_line_screen(int x0, int y0, int x1, int y1, uint8_t color, uint16_t mask,
                      const ClipRect& clip);

}  // namespace brix::gfx
