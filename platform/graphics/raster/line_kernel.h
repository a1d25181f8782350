// One-pixel and thick lines in screen coordinates, clipped to a rectangle without moving
// their pixels: the stepper starts at the clip edge, found analytically, so a line costs
// time in proportion to its pixels inside the rectangle.
#pragma once

#include <cstdint>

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
// long, drawn inline by the carry stepper from p (a line and its reverse cover the same
// pixels). False, drawing nothing, for any other. Its setup has no branch on the line's
// direction or slope, which random lines would mispredict: the choices are masks.
inline bool draw_short_solid_line(Surface& surface, ScreenPoint p, ScreenPoint q, uint8_t color,
                                  const ClipRect& clip) {
  if (!clip.contains(p.x, p.y) || !clip.contains(q.x, q.y)) return false;
  const int64_t dx = q.x - p.x, dy = q.y - p.y;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const int64_t x_major = -static_cast<int64_t>(adx >= ady);  // all ones when x is the major axis
  const auto pick = [x_major](int64_t if_x, int64_t if_y) {
    return if_y ^ ((if_x ^ if_y) & x_major);
  };
  const int64_t dmaj = pick(adx, ady), dmin = pick(ady, adx);
  if (dmaj > kMaxShortMajor) return false;
  const int64_t stride = surface.width;
  // One pixel along x and one row along y, each in the direction of q.
  const int64_t sx = (dx >> 63) | 1, sy_stride = ((dy >> 63) | 1) * stride;
  const int64_t major_step = pick(sx, sy_stride), minor_step = pick(sy_stride, sx);
  const int64_t two_maj = 2 * dmaj + (dmaj == 0), two_min = 2 * dmin;  // a dot has no slope
  // Step i's minor offset is floor((2 i dmin + bias) / (2 dmaj)); the bias is one less when
  // the major axis runs backwards, so that a line and its reverse agree.
  int64_t r = dmaj + (pick(dx, dy) >> 63);
  uint8_t* px = surface.pixels.data() + p.y * stride + p.x;
  for (int64_t n = dmaj; n >= 0; --n) {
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
