#include "platform/graphics/text/stroke_raster.h"

#include <algorithm>
#include <cstring>

#include "platform/graphics/raster/line_kernel.h"
#include "platform/graphics/text/glyph_blit.h"

namespace brix::gfx {
namespace {

// Beyond 4:1 (size 10) glyphs grow large and are drawn stroke by stroke instead.
constexpr int64_t kMaxCachedScale = 4;
constexpr size_t kMaxCachedSets = 8;

// The pen starts at the glyph's origin: a glyph whose first word draws draws from there.
RasterGlyph rasterise(const StrokedFont& f, const StrokedGlyph& g, Ratio sx, Ratio sy,
                      bool vertical) {
  RasterGlyph r;
  r.ready = true;
  std::vector<ScreenPoint> points = {{0, 0}};  // points[i + 1]: where op i leaves the pen
  points.reserve(g.op_count + 1);
  int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  for (uint32_t i = 0; i < g.op_count; ++i) {
    const StrokeOp& op = f.ops[g.first_op + i];
    points.push_back(stroke_vertex(op, sx, sy, vertical));
    if (!op.draw) continue;
    for (const ScreenPoint& p : {points[i], points[i + 1]}) {
      const bool first = x1 < x0;
      x0 = first ? p.x : std::min(x0, p.x);
      y0 = first ? p.y : std::min(y0, p.y);
      x1 = first ? p.x : std::max(x1, p.x);
      y1 = first ? p.y : std::max(y1, p.y);
    }
  }
  if (x1 < x0) return r;  // moves only: nothing to draw
  // The strokes go through the line kernel onto a scratch surface of the glyph's box; a line's
  // pixels relative to its ends do not depend on where it lies, so the mask drawn anywhere
  // has the pixels of the same strokes drawn there.
  Surface scratch;
  scratch.resize(static_cast<int>(x1 - x0 + 1), static_cast<int>(y1 - y0 + 1));
  const Canvas canvas{scratch, {0, 0, scratch.width - 1, scratch.height - 1}};
  const Pen pen{1, 0xFFFF, false, WriteMode::Copy};
  for (uint32_t i = 0; i < g.op_count; ++i)
    if (f.ops[g.first_op + i].draw)
      stroke_segment({points[i].x - x0, points[i].y - y0},
                     {points[i + 1].x - x0, points[i + 1].y - y0}, pen, canvas);
  r.x0 = static_cast<int>(x0);
  r.y0 = static_cast<int>(y0);
  r.width = scratch.width;
  r.height = scratch.height;
  for (int y = 0; y < r.height; ++y)
    for (int x0w = 0; x0w < r.width; x0w += 8) {
      uint64_t bytes = 0;
      for (int i = 0; i < 8 && x0w + i < r.width; ++i)
        if (scratch.row(y)[x0w + i]) bytes |= uint64_t{0xFF} << (8 * i);
      if (!bytes) continue;
      r.words.push_back({static_cast<int16_t>(x0w), static_cast<int16_t>(y), 0, bytes});
      r.words_end = std::max(r.words_end, x0w + 8);
    }
  return r;
}

}  // namespace

ScreenPoint stroke_vertex(const StrokeOp& op, Ratio sx, Ratio sy, bool vertical) {
  const int64_t u = scale_round(op.x, sx), v = scale_round(op.y, sy);
  return vertical ? ScreenPoint{-v, -u} : ScreenPoint{u, -v};
}

RasterGlyphSet* glyph_set(const StrokedFont& font, std::vector<RasterGlyphSet>& sets, Ratio sx,
                          Ratio sy, int direction) {
  if (sx.num > kMaxCachedScale * sx.den || sy.num > kMaxCachedScale * sy.den) return nullptr;
  auto it = std::find_if(sets.begin(), sets.end(), [&](const RasterGlyphSet& s) {
    return s.sx_num == sx.num && s.sx_den == sx.den && s.sy_num == sy.num && s.sy_den == sy.den &&
           s.direction == direction;
  });
  if (it != sets.end()) return &*it;
  if (sets.size() >= kMaxCachedSets) sets.clear();
  sets.push_back({sx.num, sx.den, sy.num, sy.den, direction, {}});
  sets.back().glyphs.resize(font.glyphs.size());
  return &sets.back();
}

const RasterGlyph& glyph_mask(const StrokedFont& font, RasterGlyphSet& set, size_t index,
                              int stride) {
  RasterGlyph& g = set.glyphs[index];
  if (!g.ready)
    g = rasterise(font, font.glyphs[index], {set.sx_num, set.sx_den}, {set.sy_num, set.sy_den},
                  set.direction != HORIZ_DIR);
  if (g.stride != stride) {
    for (MaskWord& w : g.words) w.offset = w.dy * stride + w.dx;
    g.stride = stride;
  }
  return g;
}

void blit_raster_glyph(const RasterGlyph& g, int64_t ox, int64_t oy, uint8_t color,
                       const Canvas& canvas) {
  if (g.width == 0) return;
  const ClipRect& clip = canvas.clip;
  Surface& surf = canvas.surface;
  const int64_t left = ox + g.x0, top = oy + g.y0;
  const int64_t right = left + g.width - 1, bottom = top + g.height - 1;
  if (right < clip.x0 || left > clip.x1 || bottom < clip.y0 || top > clip.y1) return;
  if (left >= clip.x0 && right <= clip.x1 && top >= clip.y0 && bottom <= clip.y1 &&
      left + g.words_end <= surf.width) {
    const uint64_t color8 = color_x8(color);
    uint8_t* const origin = surf.row(static_cast<int>(top)) + left;
    for (const MaskWord& w : g.words) {
      uint8_t* p = origin + w.offset;
      uint64_t v;
      std::memcpy(&v, p, 8);
      v = (v & ~w.bytes) | (color8 & w.bytes);
      std::memcpy(p, &v, 8);
    }
    return;
  }
  // Crossing the clip, or a word reaching past the surface's row: pixel by pixel.
  for (const MaskWord& w : g.words) {
    const int64_t y = top + w.dy;
    if (y < clip.y0 || y > clip.y1) continue;
    uint8_t* row = surf.row(static_cast<int>(y));
    for (int i = 0; i < 8; ++i) {
      const int64_t x = left + w.dx + i;
      if (((w.bytes >> (8 * i)) & 1) && x >= clip.x0 && x <= clip.x1) row[x] = color;
    }
  }
}

}  // namespace brix::gfx
