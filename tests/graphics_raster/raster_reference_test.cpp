// The fast raster kernels against straightforward references over many random shapes: the
// polygon fill against a per-pixel even-odd test, lines against the nearest-pixel rule, round
// shapes against the per-pixel ellipse rule.
// Identical pixels required; a failure names the shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <graphics.h>
#include "platform/graphics/raster/ellipse_profile.h"
#include "platform/graphics/raster/line_kernel.h"
#include "platform/graphics/raster/polygon_fill.h"
#include "platform/graphics/raster/round_shapes.h"
#include "platform/graphics/raster/wide_math.h"
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx::test {
namespace {

constexpr int kWidth = 41, kHeight = 33;

// Pixel (x, y) is filled when an odd number of edge crossings of row y lie left of x, or one
// lies exactly on it; an edge crosses the rows [top, bottom) and horizontal edges none.
bool reference_inside(const std::vector<ScreenPoint>& pts, int64_t x, int64_t y) {
  int left = 0;
  bool on = false;
  for (size_t i = 0; i < pts.size(); ++i) {
    ScreenPoint a = pts[i], b = pts[(i + 1) % pts.size()];
    if (a.y > b.y) std::swap(a, b);
    if (!(a.y <= y && y < b.y)) continue;
    // Crossing x = a.x + (y - a.y) (b.x - a.x) / (b.y - a.y), compared with x exactly.
    const Wide lhs = Wide{y - a.y} * (b.x - a.x), rhs = Wide{x - a.x} * (b.y - a.y);
    left += lhs < rhs ? 1 : 0;
    on = on || lhs == rhs;
  }
  return (left % 2 == 1) || on;
}

std::string describe(const std::vector<ScreenPoint>& pts, const ClipRect& clip) {
  std::ostringstream out;
  out << "clip " << clip.x0 << ',' << clip.y0 << ".." << clip.x1 << ',' << clip.y1 << " points";
  for (const ScreenPoint& p : pts) out << " (" << p.x << ',' << p.y << ')';
  return out.str();
}

enum class Shape { OnScreen, Degenerate, Large, Huge, Many, VeryMany, VeryManyLarge };

// Random polygons of one kind; all but OnScreen reach well past the surface.
std::vector<ScreenPoint> random_polygon(Shape shape, std::mt19937_64& rng) {
  const auto uniform = [&](int64_t lo, int64_t hi) {
    return std::uniform_int_distribution<int64_t>(lo, hi)(rng);
  };
  // Very many corners keep a hundred or more edges active on each row.
  const size_t n = shape == Shape::Many                                        ? uniform(8, 14)
                   : shape == Shape::VeryMany || shape == Shape::VeryManyLarge ? uniform(64, 400)
                                                                               : uniform(3, 6);
  std::vector<ScreenPoint> pts;
  for (size_t i = 0; i < n; ++i) {
    ScreenPoint p;
    switch (shape) {
      case Shape::OnScreen:
      case Shape::Many:
      case Shape::VeryMany:
        p = {uniform(-8, kWidth + 8), uniform(-8, kHeight + 8)};
        break;
      case Shape::Degenerate:  // repeated points, horizontal and vertical runs, lines
        p = {uniform(-4, kWidth + 4), uniform(-4, kHeight + 4)};
        if (i > 0 && uniform(0, 2) == 0) p = pts.back();
        if (i > 0 && uniform(0, 2) == 0) p.y = pts.back().y;
        if (i > 0 && uniform(0, 3) == 0) p.x = pts.back().x;
        if (i > 1 && uniform(0, 3) == 0)
          p = {2 * pts[i - 1].x - pts[i - 2].x, 2 * pts[i - 1].y - pts[i - 2].y};
        break;
      case Shape::Large:  // edges taller than the fixed-point stepper takes
      case Shape::VeryManyLarge:
        p = {uniform(-100000, 100000), uniform(-100000, 100000)};
        break;
      case Shape::Huge:  // beyond 32 bits, as int input plus a viewport offset reaches
        p = {uniform(-(int64_t{1} << 33), int64_t{1} << 33),
             uniform(-(int64_t{1} << 33), int64_t{1} << 33)};
        if (uniform(0, 1) == 0) p.y = uniform(-20, kHeight + 20);  // long, nearly flat edges
        break;
    }
    pts.push_back(p);
  }
  return pts;
}

Brush random_brush(std::mt19937_64& rng) {
  std::array<uint8_t, 8> bits;
  for (uint8_t& b : bits) b = static_cast<uint8_t>(rng());
  switch (rng() % 3) {
    case 0:
      return make_brush({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 7);
    case 1:
      return make_brush({0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00}, 9);  // rows uniform
    default:
      return make_brush(bits, 5);
  }
}

TEST(PolygonFill, MatchesThePerPixelEvenOddReference) {
  std::mt19937_64 rng(20261230);
  const std::pair<Shape, int> shapes[] = {{Shape::OnScreen, 1000},    {Shape::Degenerate, 1000},
                                          {Shape::Large, 1000},       {Shape::Huge, 1000},
                                          {Shape::Many, 1000},        {Shape::VeryMany, 150},
                                          {Shape::VeryManyLarge, 150}};
  PolygonScratch scratch;
  for (const auto& [shape, rounds] : shapes) {
    for (int round = 0; round < rounds; ++round) {
      brix::test::fresh_screen(kWidth, kHeight);
      const int cx0 = static_cast<int>(rng() % 10), cy0 = static_cast<int>(rng() % 10);
      const ClipRect clip{cx0, cy0, kWidth - 1 - static_cast<int>(rng() % 10),
                          kHeight - 1 - static_cast<int>(rng() % 10)};
      const std::vector<ScreenPoint> pts = random_polygon(shape, rng);
      const Brush brush = random_brush(rng);
      fill_polygon_even_odd(pts, brush, Canvas{state().surface, clip}, scratch);
      const Surface& s = state().surface;
      int wrong = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const bool filled = clip.contains(x, y) && reference_inside(pts, x, y);
          const uint8_t want = filled ? brush.rows[y & 7][x & 7] : 0;
          wrong += s.row(y)[x] != want ? 1 : 0;
        }
      }
      ASSERT_EQ(wrong, 0) << "shape " << static_cast<int>(shape) << ' ' << describe(pts, clip);
    }
  }
}

// The pixel nearest the ideal line at each step of the major axis, a tie going towards the
// end point; only the steps whose major coordinate lies on the surface.
std::vector<uint8_t> reference_line(ScreenPoint p, ScreenPoint q, const ClipRect& clip) {
  std::vector<uint8_t> px(static_cast<size_t>(kWidth) * kHeight, 0);
  const int64_t dx = q.x - p.x, dy = q.y - p.y;
  const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const int64_t dmaj = x_major ? std::abs(dx) : std::abs(dy);
  const int64_t dmin = x_major ? std::abs(dy) : std::abs(dx);
  const int sa = (x_major ? dx : dy) < 0 ? -1 : 1, sb = (x_major ? dy : dx) < 0 ? -1 : 1;
  const int64_t a0 = x_major ? p.x : p.y, b0 = x_major ? p.y : p.x;
  const int64_t extent = x_major ? kWidth : kHeight;
  for (int64_t a = 0; a < extent; ++a) {
    const int64_t i = (a - a0) * sa;
    if (i < 0 || i > dmaj) continue;
    const int64_t m =
        dmaj == 0
            ? 0
            : static_cast<int64_t>((Wide{2} * i * dmin + dmaj - (sa < 0 ? 1 : 0)) / (2 * dmaj));
    const int64_t b = b0 + sb * m;
    const int64_t x = x_major ? a : b, y = x_major ? b : a;
    if (clip.contains(x, y)) px[static_cast<size_t>(y * kWidth + x)] = 1;
  }
  return px;
}

TEST(LineKernel, MatchesTheNearestPixelReference) {
  std::mt19937_64 rng(1958);
  const auto uniform = [&](int64_t lo, int64_t hi) {
    return std::uniform_int_distribution<int64_t>(lo, hi)(rng);
  };
  // Reaches: on screen, around the fixed-point stepper's limit of 46339, and far beyond it.
  const int64_t reaches[] = {kWidth + 10, 23000, 50000, int64_t{1} << 32};
  for (const int64_t reach : reaches) {
    for (int round = 0; round < 1000; ++round) {
      brix::test::fresh_screen(kWidth, kHeight);
      const ClipRect clip{static_cast<int>(rng() % 6), static_cast<int>(rng() % 6),
                          kWidth - 1 - static_cast<int>(rng() % 6),
                          kHeight - 1 - static_cast<int>(rng() % 6)};
      // Through a point on the surface, so that long lines still show.
      const ScreenPoint mid{uniform(0, kWidth - 1), uniform(0, kHeight - 1)};
      const ScreenPoint d{uniform(-reach, reach), uniform(-reach, reach)};
      const ScreenPoint p{mid.x - d.x / 2, mid.y - d.y / 2}, q{p.x + d.x, p.y + d.y};
      stroke_segment(p, q, Pen{1, 0xFFFF, false, WriteMode::Copy}, Canvas{state().surface, clip});
      ASSERT_EQ(state().surface.pixels, reference_line(p, q, clip))
          << "line (" << p.x << ',' << p.y << ")-(" << q.x << ',' << q.y << ')';
    }
  }
}

// Pixel (x, d) from the centre lies inside the ellipse grown by half a pixel.
bool inside_ellipse(int64_t rx, int64_t ry, int64_t x, int64_t d) {
  if (rx < 0 || ry < 0) return false;
  const Wide a = 2 * rx + 1, b = 2 * ry + 1;
  return 4 * Wide{x} * x * b * b + 4 * Wide{d} * d * a * a <= a * a * b * b;
}

// The outline: pixels inside whose outer neighbour across or down is outside; thick, the
// pixels inside the ellipse one larger that are outside the one two smaller, or at its rim.
bool on_outline(int64_t rx, int64_t ry, bool thick, int64_t x, int64_t d) {
  if (rx < 0 || ry < 0) return false;
  x = x < 0 ? -x : x;
  d = d < 0 ? -d : d;
  if (!thick) {
    return inside_ellipse(rx, ry, x, d) &&
           (!inside_ellipse(rx, ry, x + 1, d) || !inside_ellipse(rx, ry, x, d + 1));
  }
  const bool inner = rx >= 2 && ry >= 2 && inside_ellipse(rx - 2, ry - 2, x, d);
  return inside_ellipse(rx + 1, ry + 1, x, d) &&
         (!inner || !inside_ellipse(rx + 1, ry + 1, x + 1, d));
}

TEST(RoundShapes, MatchThePerPixelEllipseRule) {
  std::mt19937_64 rng(1986);
  const auto uniform = [&](int64_t lo, int64_t hi) {
    return std::uniform_int_distribution<int64_t>(lo, hi)(rng);
  };
  CurveScratch scratch;
  for (int round = 0; round < 3000; ++round) {
    brix::test::fresh_screen(kWidth, kHeight);
    const ClipRect clip{static_cast<int>(rng() % 8), static_cast<int>(rng() % 8),
                        kWidth - 1 - static_cast<int>(rng() % 8),
                        kHeight - 1 - static_cast<int>(rng() % 8)};
    // Wholly inside, cut by the clip, and far off with only a rim showing.
    const int64_t reach = round % 3 == 2 ? 400 : 18;
    const EllipseShape e{{uniform(-reach, kWidth + reach), uniform(-reach, kHeight + reach)},
                         uniform(-1, reach),
                         uniform(-1, reach)};
    const Pen pen{1, 0xFFFF, uniform(0, 1) == 1, WriteMode::Copy};
    const bool filled = uniform(0, 1) == 1;
    const Brush brush = random_brush(rng);
    const Canvas canvas{state().surface, clip};
    if (filled) {
      fill_and_stroke_ellipse(e, nullptr, brush, pen, canvas, scratch);
    } else {
      stroke_ellipse(e, nullptr, pen, canvas, scratch);
    }
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int64_t dx = x - e.centre.x, dy = y - e.centre.y;
        uint8_t want = 0;
        if (clip.contains(x, y)) {
          if (on_outline(e.rx, e.ry, pen.thick, dx, dy)) {
            want = 1;
          } else if (filled && inside_ellipse(e.rx, e.ry, dx < 0 ? -dx : dx, dy < 0 ? -dy : dy)) {
            want = brush.rows[y & 7][x & 7];
          }
        }
        wrong += state().surface.row(y)[x] != want ? 1 : 0;
      }
    }
    ASSERT_EQ(wrong, 0) << "centre " << e.centre.x << ',' << e.centre.y << " radii " << e.rx << ','
                        << e.ry << (pen.thick ? " thick" : "") << (filled ? " filled" : "");
  }
}

// The half widths of a circle's rows, which filled circles and slices take from a walk of
// their own, against the rule row by row: small radii all, and the largest the walk takes.
TEST(RoundShapes, CircleRowWidthsMatchTheRule) {
  std::vector<int64_t> radii;
  for (int64_t r = 0; r <= 300; ++r) radii.push_back(r);
  for (int64_t r : {int64_t{1000}, int64_t{4095}, int64_t{4096}, kMaxNarrowRadius})
    radii.push_back(r);
  std::vector<int64_t> widths;
  for (const int64_t r : radii) {
    ellipse_half_widths(r, r, 0, r + 1, widths);
    ASSERT_EQ(widths.size(), static_cast<size_t>(r + 2));
    for (int64_t d = 0; d <= r + 1; ++d) {
      // The widest x inside: from a floating-point guess, corrected by the rule itself.
      int64_t x =
          static_cast<int64_t>(std::sqrt(std::max(0.0, double(r) * (r + 1) - double(d) * d)));
      while (x >= 0 && !inside_ellipse(r, r, x, d)) --x;
      while (inside_ellipse(r, r, x + 1, d)) ++x;
      ASSERT_EQ(widths[static_cast<size_t>(d)], x) << "radius " << r << " row " << d;
    }
  }
}

// Circles, whole and cut, on a surface just large enough: every radius to 40 and the radii
// about the powers of two and where a cut circle stops being stepped whole.
TEST(RoundShapes, CirclesMatchThePerPixelRule) {
  CurveScratch scratch;
  std::vector<int64_t> radii;
  for (int64_t r = -1; r <= 40; ++r) radii.push_back(r);
  for (int64_t r : {63, 64, 127, 128, 254, 255, 256, 300}) radii.push_back(r);
  for (const int64_t r : radii) {
    const int side = static_cast<int>(2 * std::max<int64_t>(r, 0) + 5);
    const int64_t mid = side / 2;
    brix::test::fresh_screen(side, side);
    const struct {
      ScreenPoint centre;
      ClipRect clip;
    } placements[] = {
        {{mid, mid}, {0, 0, side - 1, side - 1}},                           // whole
        {{mid, mid}, {1, 2, side - 3, static_cast<int>(mid)}},              // cut on four sides
        {{mid + r / 2, mid - r}, {0, 0, static_cast<int>(mid), side - 1}},  // centre cut off
        {{-r / 3 - 1, side + r / 4}, {0, 0, side - 1, side - 1}},           // only a rim showing
    };
    for (const auto& [centre, clip] : placements) {
      std::fill(state().surface.pixels.begin(), state().surface.pixels.end(), uint8_t{0});
      const EllipseShape e{centre, r, r};
      stroke_ellipse(e, nullptr, Pen{1, 0xFFFF, false, WriteMode::Copy},
                     Canvas{state().surface, clip}, scratch);
      int wrong = 0;
      for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
          const bool want =
              clip.contains(x, y) && on_outline(r, r, false, x - centre.x, y - centre.y);
          wrong += (state().surface.row(y)[x] == 1) != want ? 1 : 0;
        }
      }
      ASSERT_EQ(wrong, 0) << "radius " << r << " centre " << centre.x << ',' << centre.y;
    }
  }
}

// The public call takes circles that fit the viewport a short way: circles that just fit it,
// and those a pixel over an edge, thin and thick, with clipping on and off.
TEST(RoundShapes, PublicCirclesAtTheViewportEdgesMatchThePerPixelRule) {
  constexpr int kLeft = 3, kTop = 2, kRight = 30, kBottom = 25;
  for (const int clip_on : {1, 0}) {
    const ClipRect clip =
        clip_on ? ClipRect{kLeft, kTop, kRight, kBottom} : ClipRect{0, 0, kWidth - 1, kHeight - 1};
    for (const bool thick : {false, true}) {
      for (const int r : {0, 1, 4, 9}) {
        const int xs[] = {r - 1, r, kRight - kLeft - r, kRight - kLeft - r + 1};
        const int ys[] = {r - 1, r, kBottom - kTop - r, kBottom - kTop - r + 1};
        for (const int x : xs) {
          for (const int y : ys) {
            brix::test::fresh_screen(kWidth, kHeight);
            setviewport(kLeft, kTop, kRight, kBottom, clip_on);
            setcolor(1);
            setlinestyle(SOLID_LINE, 0, thick ? THICK_WIDTH : NORM_WIDTH);
            circle(x, y, r);
            int wrong = 0;
            for (int sy = 0; sy < kHeight; ++sy) {
              for (int sx = 0; sx < kWidth; ++sx) {
                const bool want = clip.contains(sx, sy) &&
                                  on_outline(r, r, thick, sx - (x + kLeft), sy - (y + kTop));
                wrong += (state().surface.row(sy)[sx] == 1) != want ? 1 : 0;
              }
            }
            ASSERT_EQ(wrong, 0) << "radius " << r << " at " << x << ',' << y
                                << (thick ? " thick" : "") << (clip_on ? "" : " unclipped");
          }
        }
      }
    }
  }
}

// Whether the pixel x columns right of and up rows above the centre lies on the inner side of
// the edge through (a, b) (counter-clockwise of it when sign is 1, clockwise when -1): the
// crossing of the edge with the row, x <= bound or x >= bound as the edge leans, a pixel on
// it belonging to it within a relative slack of 1e-9.
bool inside_edge(double a, double b, int64_t x, int64_t up) {
  const double ay = a * static_cast<double>(up);
  if (b == 0) return ay >= 0;
  const double bound = ay / b, slack = 1e-9 * (1 + std::fabs(bound));
  return b > 0 ? static_cast<double>(x) <= bound + slack : static_cast<double>(x) >= bound - slack;
}

TEST(Sectors, MatchThePerPixelWedgeAndEllipseRules) {
  std::mt19937_64 rng(2001);
  const auto uniform = [&](int64_t lo, int64_t hi) {
    return std::uniform_int_distribution<int64_t>(lo, hi)(rng);
  };
  CurveScratch scratch;
  for (int round = 0; round < 3000; ++round) {
    brix::test::fresh_screen(kWidth, kHeight);
    const ClipRect clip{static_cast<int>(rng() % 8), static_cast<int>(rng() % 8),
                        kWidth - 1 - static_cast<int>(rng() % 8),
                        kHeight - 1 - static_cast<int>(rng() % 8)};
    const int64_t reach = round % 3 == 2 ? 300 : 18;
    const EllipseShape e{{uniform(-reach, kWidth + reach), uniform(-reach, kHeight + reach)},
                         uniform(0, reach),
                         uniform(0, reach)};
    // Multiples of 45 put pixel centres exactly on the edges.
    const int start = static_cast<int>(round % 2 ? uniform(0, 359) : 45 * uniform(0, 7));
    const int end = static_cast<int>(round % 2 ? uniform(0, 359) : 45 * uniform(0, 8));
    const ArcAngles angles = normalize_angles(start, end);
    const AngleSector sector(angles, e.rx, e.ry);
    const Pen pen{1, 0xFFFF, uniform(0, 1) == 1, WriteMode::Copy};
    const Brush brush = random_brush(rng);
    fill_and_stroke_ellipse(e, &sector, brush, pen, Canvas{state().surface, clip}, scratch);
    double c, s;
    unit_direction(angles.start, c, s);
    const double sx = c * static_cast<double>(e.rx), sy = s * static_cast<double>(e.ry);
    unit_direction(angles.end, c, s);
    const double ex = c * static_cast<double>(e.rx), ey = s * static_cast<double>(e.ry);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int64_t dx = x - e.centre.x, up = e.centre.y - y;
        const bool after_start = inside_edge(sx, sy, dx, up),
                   before_end = inside_edge(-ex, -ey, dx, up);
        const bool in_wedge =
            angles.whole || (angles.end - angles.start > 180 ? after_start || before_end
                                                             : after_start && before_end);
        uint8_t want = 0;
        if (clip.contains(x, y) && in_wedge) {
          if (on_outline(e.rx, e.ry, pen.thick, dx, up)) {
            want = 1;
          } else if (inside_ellipse(e.rx, e.ry, dx < 0 ? -dx : dx, up < 0 ? -up : up)) {
            want = brush.rows[y & 7][x & 7];
          }
        }
        wrong += state().surface.row(y)[x] != want ? 1 : 0;
      }
    }
    ASSERT_EQ(wrong, 0) << "centre " << e.centre.x << ',' << e.centre.y << " radii " << e.rx << ','
                        << e.ry << " angles " << start << ' ' << end << (pen.thick ? " thick" : "");
  }
}

}  // namespace
}  // namespace brix::gfx::test
