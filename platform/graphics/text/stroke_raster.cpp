#include "platform/graphics/text/stroke_raster.h"

#include <algorithm>
#include <cstdlib>

namespace brix::gfx {
namespace {

// Beyond 4:1 (size 10) glyphs grow large and are drawn stroke by stroke instead.
constexpr int64_t kMaxCachedScale = 4;
constexpr size_t kMaxCachedSets = 8;

// The same steps as draw_line_screen, so cached and direct glyphs have the same dots.
template <typename Plot>
void bresenham(int x0, int y0, int x1, int y1, Plot plot) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    plot(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

RasterGlyph rasterise(const StrokedFont& f, const StrokedGlyph& g, Ratio sx, Ratio sy,
                      bool vertical) {
  std::vector<std::pair<int, int>> points;  // screen offsets of the stroke vertices
  for (uint32_t i = 0; i < g.op_count; ++i) {
    const StrokeOp& op = f.ops[g.first_op + i];
    const int u = static_cast<int>(scale_round(op.x, sx)),
              v = static_cast<int>(scale_round(op.y, sy));
    points.emplace_back(vertical ? -v : u, vertical ? -u : -v);
  }
  RasterGlyph r;
  r.ready = true;
  if (points.empty()) return r;
  r.x0 = r.x1 = points[0].first;
  r.y0 = r.y1 = points[0].second;
  for (const auto& [x, y] : points) {
    r.x0 = std::min(r.x0, x);
    r.x1 = std::max(r.x1, x);
    r.y0 = std::min(r.y0, y);
    r.y1 = std::max(r.y1, y);
  }
  const int w = r.x1 - r.x0 + 1, h = r.y1 - r.y0 + 1;
  std::vector<uint8_t> seen(static_cast<size_t>(w) * h, 0);
  bool any = false;
  for (uint32_t i = 0; i < g.op_count; ++i) {
    if (!f.ops[g.first_op + i].draw || i == 0) continue;
    const auto [ax, ay] = points[i - 1];
    const auto [bx, by] = points[i];
    bresenham(ax, ay, bx, by,
              [&](int x, int y) { seen[static_cast<size_t>(y - r.y0) * w + (x - r.x0)] = 1; });
    any = true;
  }
  if (!any) {
    r.x1 = r.x0 - 1;  // moves only: nothing to draw
    return r;
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (seen[static_cast<size_t>(y) * w + x])
        r.dots.emplace_back(static_cast<int16_t>(x + r.x0), static_cast<int16_t>(y + r.y0));
  return r;
}

}  // namespace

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

}  // namespace brix::gfx
