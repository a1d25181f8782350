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

// Draws from a to b with the pen (three parallel lines when thick, offset across the major
// axis) on the canvas, within its clip. A line and its reverse cover the same pixels; the
// mask starts at a.
void stroke_segment(ScreenPoint a, ScreenPoint b, const Pen& pen, const Canvas& canvas,
                    SegmentEnds ends = {});

// Draws from (x0, y0) to (x1, y1) inclusive, copying, on the drawing surface; bit 15 of mask
// first, repeating every 16 pixels. Pixels outside clip are skipped but still advance the
// mask. The public call that draws through it counts the change of the frame, once.
void draw_line_screen(int x0, int y0, int x1, int y1, uint8_t color, uint16_t mask,
                      const ClipRect& clip);

}  // namespace brix::gfx
