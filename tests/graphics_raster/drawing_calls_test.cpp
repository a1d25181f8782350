// What every drawing call promises: clipping never moves a pixel, coordinates anywhere in
// range touch nothing outside the viewport, and the frame counts as changed once per call.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <graphics.h>
#include "platform/graphics/state.h"
#include "tests/graphics_raster/surface_picture.h"

namespace brix::gfx::test {
namespace {

// A drawing in screen coordinates, given the viewport origin to subtract.
struct Family {
  const char* name;
  // Called with the viewport's top left corner, the subtraction cancels the origin shift, so the
  // drawing aims at the same screen pixels as a call with (0, 0).
  std::function<void(int ox, int oy)> draw;
};

// Five x, y pairs that leave a 16 by 16 surface on all four sides.
const int16_t kPoly[] = {-6, 3, 14, -4, 22, 12, 3, 21, 9, 6};

std::vector<Family> families() {
  return {
      {"lines",
       [](int ox, int oy) {
         // A dashed line shows more than a solid one: if clipping restarted the dash pattern at
         // the viewport's edge, pixels inside would differ from the unclipped drawing.
         setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
         line(-9 - ox, 2 - oy, 25 - ox, 13 - oy);
         line(3 - ox, -20 - oy, 11 - ox, 40 - oy);
         setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
         line(30 - ox, 30 - oy, -14 - ox, -3 - oy);
       }},
      {"rectangle and bar",
       [](int ox, int oy) {
         setfillstyle(XHATCH_FILL, 2);
         bar(-3 - ox, 2 - oy, 12 - ox, 19 - oy);
         rectangle(1 - ox, -4 - oy, 18 - ox, 9 - oy);
       }},
      {"bar3d",
       [](int ox, int oy) {
         setfillstyle(INTERLEAVE_FILL, 3);
         bar3d(2 - ox, 5 - oy, 10 - ox, 17 - oy, 7, 1);
       }},
      {"fillpoly",
       [](int ox, int oy) {
         int16_t pts[10];
         for (int i = 0; i < 10; i += 2) {
           // The subtraction yields an int and needs narrowing back. With origins up to 11 the
           // results stay far inside the 16-bit range.
           pts[i] = static_cast<int16_t>(kPoly[i] - ox);
           pts[i + 1] = static_cast<int16_t>(kPoly[i + 1] - oy);
         }
         setfillstyle(SLASH_FILL, 2);
         fillpoly(5, pts);
       }},
      {"circles and arcs",
       [](int ox, int oy) {
         circle(8 - ox, 8 - oy, 9);
         setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
         arc(5 - ox, 11 - oy, 20, 250, 6);
         ellipse(12 - ox, 4 - oy, 300, 100, 10, 5);
       }},
      {"filled round shapes",
       [](int ox, int oy) {
         setfillstyle(HATCH_FILL, 2);
         fillellipse(4 - ox, 10 - oy, 9, 6);
         pieslice(12 - ox, 6 - oy, 45, 300, 8);
         // The end angle is below the start, so this sector runs from 200 through 360 to 20
         // degrees.
         sector(9 - ox, 14 - oy, 200, 20, 5, 9);
       }},
  };
}

TEST(Clipping, KeepsEveryPixelWhereTheUnclippedDrawingPutsIt) {
  constexpr int kW = 16, kH = 16;
  // Strips along the left, right, top and bottom edges, a box in the middle, and a viewport of a
  // single pixel.
  const int viewports[][4] = {
      {0, 0, 5, 15}, {10, 0, 15, 15}, {0, 0, 15, 4}, {0, 11, 15, 15}, {4, 5, 11, 9}, {7, 7, 7, 7},
  };
  for (const Family& f : families()) {
    start_surface(kW, kH);
    // The reference comes from the same drawing code with no viewport set, so the test compares
    // the library with itself and checks clipping alone, not the shapes.
    f.draw(0, 0);
    const std::string unclipped = surface_picture();
    for (const auto& v : viewports) {
      start_surface(kW, kH);
      set_test_viewport(v[0], v[1], v[2], v[3]);
      f.draw(v[0], v[1]);
      std::string expected = unclipped;
      for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
          // The expected picture is the reference with everything outside the viewport blanked.
          // Rows are kW + 1 characters long because of the newline.
          if (x < v[0] || x > v[2] || y < v[1] || y > v[3]) expected[y * (kW + 1) + x] = '.';
        }
      }
      EXPECT_EQ(surface_picture(), expected) << f.name << " in " << v[0] << "," << v[1];
    }
  }
}

// Each of these would take seconds if its cost followed its size instead of the viewport.
TEST(HugeCoordinates, TouchNothingOutsideTheViewport) {
  // Two of the edges are full diagonals across the 16-bit range. Their extent of 65535 does not
  // fit in 16 bits, so the arithmetic has to be wider than the coordinates.
  const int16_t extreme_star[] = {-32768, -32768, 32767, 32767, -32768, 32767, 32767, -32768};
  std::vector<int> many_corners;
  for (int i = 0; i < 1000; ++i) {
    many_corners.push_back(i % 2 ? 32767 : -32768);
    // Scatters y over the whole range while x jumps between the extremes: i = 1 gives 7919 - 32768
    // = -24849. The largest product, 999 * 7919, still fits an int.
    many_corners.push_back((i * 7919) % 65536 - 32768);
  }
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"line", [] { line(-32768, -32768, 32767, 32767); }},
      {"int extremes", [] { line(INT_MIN, 3, INT_MAX, 5); }},
      {"thick dashed",
       [] {
         setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
         line(32767, -32768, -32768, 32767);
       }},
      {"circle", [] { circle(0, 0, 32767); }},
      {"thick circle",
       [] {
         setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
         // The outline does cross the viewport: the rightmost point is -30000 + 30010 = 10 at y
         // 10, which is screen (30, 20).
         circle(-30000, 10, 30010);
       }},
      {"arc", [] { arc(32767, 32767, 100, 260, 32767); }},
      {"fillellipse", [] { fillellipse(-32768, 12, 32767, 32767); }},
      {"pieslice", [] { pieslice(20000, -20000, 10, 350, 32767); }},
      {"bar", [] { bar(32767, 32767, -32768, -32768); }},
      {"bar3d", [] { bar3d(-32768, 32767, 32767, -32768, 32767, 1); }},
      {"rectangle", [] { rectangle(-32768, -32768, 32767, 32767); }},
      {"extreme polygon", [&] { fillpoly(4, extreme_star); }},
      {"1000 corners", [&] { fillpoly(1000, many_corners.data()); }},
      {"drawpoly", [&] { drawpoly(1000, many_corners.data()); }},
  };
  for (const auto& [name, call] : calls) {
    start_surface(64, 48);
    set_test_viewport(20, 10, 40, 30);
    call();
    EXPECT_TRUE(outside_viewport_untouched()) << name;
    set_test_viewport(20, 10, 40, 30, false);  // unclipped drawing still ends at the surface
    call();
  }
}

TEST(DrawingCalls, EachCountsAsOneChangeOfTheFrame) {
  const int16_t pts[] = {1, 1, 5, 1, 3, 4};
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"line", [] { line(0, 0, 5, 5); }},
      {"lineto", [] { lineto(3, 3); }},
      {"linerel", [] { linerel(2, 0); }},
      {"thick line",
       [] {
         // Setting the style falls inside the measured span, so the expected single step also
         // shows that setlinestyle itself does not count as a change.
         setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
         line(0, 0, 5, 5);
       }},
      {"rectangle", [] { rectangle(1, 1, 6, 6); }},
      {"drawpoly", [&] { drawpoly(3, pts); }},
      {"fillpoly", [&] { fillpoly(3, pts); }},
      {"fillpoly with no points", [&] { fillpoly(0, pts); }},
      {"bar", [] { bar(0, 0, 3, 3); }},
      {"bar3d", [] { bar3d(0, 2, 3, 6, 2, 1); }},
      {"circle", [] { circle(4, 4, 3); }},
      {"arc", [] { arc(4, 4, 0, 90, 3); }},
      {"ellipse", [] { ellipse(4, 4, 0, 360, 3, 2); }},
      {"fillellipse", [] { fillellipse(4, 4, 3, 2); }},
      {"pieslice", [] { pieslice(4, 4, 0, 90, 3); }},
      {"sector", [] { sector(4, 4, 0, 90, 3, 2); }},
  };
  for (const auto& [name, call] : calls) {
    start_surface(8, 8);
    // Read after start_surface, so that preparing the surface is not counted.
    const uint32_t before = state().content_serial;
    call();
    // Exactly one step, even for shapes built from a fill and several outline strokes and for a
    // polygon without points. A shape whose inner parts each bumped the serial would fail here.
    EXPECT_EQ(state().content_serial, before + 1) << name;
  }
}

}  // namespace
}  // namespace brix::gfx::test
