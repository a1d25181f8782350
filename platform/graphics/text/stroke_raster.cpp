#include "platform/graphics/text/stroke_raster.h"

#include <algorithm>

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
  r.row_bytes = (r.width + 7) / 8;
  r.bits.assign(static_cast<size_t>(r.row_bytes) * r.height, 0);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      if (scratch.row(y)[x])
        r.bits[static_cast<size_t>(y) * r.row_bytes + x / 8] |=
            static_cast<uint8_t>(0x80 >> (x % 8));
  return r;
}

}  // namespace

ScreenPoint stroke_vertex(const StrokeOp& op, Ratio sx, Ratio sy, bool vertical) {
  const int64_t u = scale_round(op.x, sx), v = scale_round(op.y, sy);
  return vertical ? ScreenPoint{-v, -u} : ScreenPoint{u, -v};
}

const RasterGlyph* raster_glyph(const StrokedFont& font, std::vector<RasterGlyphSet>& sets,
                                size_t index, Ratio sx, Ratio sy, int direction) {
  if (index >= font.glyphs.size()) return nullptr;
  if (sx.num > kMaxCachedScale * sx.den || sy.num > kMaxCachedScale * sy.den) return nullptr;
  auto it = std::find_if(sets.begin(), sets.end(), [&](const RasterGlyphSet& s) {
    return s.sx_num == sx.num && s.sx_den == sx.den && s.sy_num == sy.num && s.sy_den == sy.den &&
           s.direction == direction;
  });
  if (it == sets.end()) {
    if (sets.size() >= kMaxCachedSets) sets.clear();
    sets.push_back({sx.num, sx.den, sy.num, sy.den, direction, {}});
    sets.back().glyphs.resize(font.glyphs.size());
    it = sets.end() - 1;
  }
  RasterGlyph& g = it->glyphs[index];
  if (!g.ready) g = rasterise(font, font.glyphs[index], sx, sy, direction != HORIZ_DIR);
  return &g;
}

void blit_raster_glyph(const RasterGlyph& g, int64_t ox, int64_t oy, uint8_t color,
                       const Canvas& canvas) {
  if (g.width == 0) return;
  const ClipRect& clip = canvas.clip;
  Surface& surf = canvas.surface;
  const int64_t left = ox + g.x0, top = oy + g.y0;
  const int64_t right = left + g.width - 1, bottom = top + g.height - 1;
  if (right < clip.x0 || left > clip.x1 || bottom < clip.y0 || top > clip.y1) return;
  const uint8_t* bits = g.bits.data();
  if (left >= clip.x0 && right <= clip.x1 && top >= clip.y0 && bottom <= clip.y1) {
    // Eight pixels at a time, but for a last byte that would reach past the surface's row.
    const uint64_t color8 = color_x8(color);
    const int whole = left + int64_t{g.row_bytes} * 8 <= surf.width ? g.row_bytes : g.row_bytes - 1;
    for (int y = 0; y < g.height; ++y, bits += g.row_bytes) {
      uint8_t* p = surf.row(static_cast<int>(top + y)) + left;
      for (int k = 0; k < whole; ++k)
        if (bits[k]) put8(p + 8 * k, bits[k], color8);
      for (int x = 8 * whole; x < g.width; ++x)
        if (bits[x / 8] & (0x80 >> (x % 8))) p[x] = color;
    }
    return;
  }
  const int64_t ya = std::max<int64_t>(top, clip.y0), yb = std::min<int64_t>(bottom, clip.y1);
  const int64_t xa = std::max<int64_t>(left, clip.x0), xb = std::min<int64_t>(right, clip.x1);
  for (int64_t y = ya; y <= yb; ++y) {
    const uint8_t* row_bits = bits + (y - top) * g.row_bytes;
    uint8_t* p = surf.row(static_cast<int>(y));
    for (int64_t x = xa; x <= xb; ++x) {
      const int64_t bx = x - left;
      if (row_bits[bx / 8] & (0x80 >> (bx % 8))) p[x] = color;
    }
  }
}

}  // namespace brix::gfx
