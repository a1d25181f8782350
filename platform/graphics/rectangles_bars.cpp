// Public rectangle calls: outlined rectangles, filled bars and three-dimensional bars.
#include <algorithm>

#include <graphics.h>
#include "platform/graphics/raster/brush.h"
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/raster/line_kernel.h"
#include "platform/graphics/raster/polyline.h"
#include "platform/graphics/state.h"

using namespace brix::gfx;

namespace {

struct Box {
  ScreenPoint top_left, bottom_right;
};

// Screen corners with left <= right and top <= bottom, whichever order they came in.
Box sorted_box(int left, int top, int right, int bottom) {
  const ScreenPoint a = to_screen(std::min(left, right), std::min(top, bottom));
  const ScreenPoint b = to_screen(std::max(left, right), std::max(top, bottom));
  return {a, b};
}

void stroke_box(const Box& b, const Pen& pen, const Canvas& canvas) {
  const ScreenPoint tl = b.top_left, br = b.bottom_right;
  if (tl.x == br.x || tl.y == br.y) {  // a line: the closed loop would cover it twice
    stroke_segment(tl, br, pen, canvas);
    return;
  }
  const ScreenPoint loop[] = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
  stroke_polyline(loop, true, pen, canvas);
}

void fill_box(const Box& b, const Canvas& canvas) {
  const ClipRect& clip = canvas.clip;
  const int64_t x0 = std::max<int64_t>(b.top_left.x, clip.x0);
  const int64_t x1 = std::min<int64_t>(b.bottom_right.x, clip.x1);
  const int64_t y0 = std::max<int64_t>(b.top_left.y, clip.y0);
  const int64_t y1 = std::min<int64_t>(b.bottom_right.y, clip.y1);
  if (x0 > x1 || y0 > y1) return;
  fill_block(canvas.surface, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
             static_cast<int>(y1), fill_brush());
}

}  // namespace

void rectangle(int left, int top, int right, int bottom) {
  const Canvas canvas = start_drawing_call();
  stroke_box(sorted_box(left, top, right, bottom), line_pen(), canvas);
}

void bar(int left, int top, int right, int bottom) {
  const Canvas canvas = start_drawing_call();
  fill_box(sorted_box(left, top, right, bottom), canvas);
}

void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
  const Canvas canvas = start_drawing_call();
  const Box front = sorted_box(left, top, right, bottom);
  // The outline covers the edge, so only the inside is filled: an exclusive-or outline then
  // shows over the background as it does on a plain rectangle.
  fill_box({{front.top_left.x + 1, front.top_left.y + 1},
            {front.bottom_right.x - 1, front.bottom_right.y - 1}},
           canvas);
  const Pen pen = line_pen();
  stroke_box(front, pen, canvas);
  if (depth == 0) return;
  // The receding edges go depth to the right and three quarters of it up; every corner
  // the front outline drew is left to it.
  const int64_t dx = depth, dy = -(int64_t{depth} * 3 / 4);
  const ScreenPoint tl = front.top_left, br = front.bottom_right;
  const ScreenPoint tr{br.x, tl.y};
  const ScreenPoint tr_back{tr.x + dx, tr.y + dy}, br_back{br.x + dx, br.y + dy};
  stroke_segment(br, br_back, pen, canvas, {false, true});
  stroke_segment(br_back, tr_back, pen, canvas, {true, false});
  stroke_segment(tr, tr_back, pen, canvas, {false, true});
  if (topflag != 0) {
    const ScreenPoint tl_back{tl.x + dx, tl.y + dy};
    stroke_segment(tr_back, tl_back, pen, canvas, {false, true});
    stroke_segment(tl_back, tl, pen, canvas, {false, false});
  }
}
