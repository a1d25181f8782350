// Calls a careless or hostile program makes: drawing outside graphics, null pointers, extreme
// and inverted arguments. None may crash or write outside the frame (the viewport, with
// clipping on); each records the classic error code where there is one.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <graphics.h>
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

// Runs the graphics calls as tables of named lambdas, each listed with the code graphresult should
// give after it. A test takes one entry at a time: it puts the library in a known state, runs the
// call, then checks the code and the pixels in state(). The session is global and lasts between
// calls, so the state is rebuilt for every entry. Otherwise settings or pixels left by one call
// would be blamed on the next.
struct Call {
  const char* name;
  std::function<void()> run;
  int error;  // what graphresult reports after it
};

// Starts each entry from a reset library in 640 x 480 with a blank frame. A failed ASSERT here
// leaves only this helper, not the test that called it, so the caller's own checks still run.
// Reading graphresult also clears the code, so the entry starts from grOk.
void enter_vga() {
  brix::test::reset_graphics();
  // These must be variables because initgraph takes pointers and can write the driver, mode or an
  // error back through them.
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, BRIX_RUN_DIR);
  ASSERT_EQ(graphresult(), grOk);
}

// Every call that draws, writes text or sets the viewport.
std::vector<Call> drawing_calls() {
  // The lambdas run after this function has returned. They capture nothing, so the arrays they
  // name need static storage.
  static const int triangle[] = {0, 0, 10, 0, 5, 5};
  // The header holds width less one and height less one as 16-bit numbers, low byte first. Here
  // 1,0,1,0 means 2 x 2, followed by the four pixels.
  static const unsigned char image[4 + 4] = {1, 0, 1, 0, 1, 2, 3, 4};
  // The error field is 0 throughout because the test that runs this list expects one code from all
  // of it and compares with that directly.
  return {
      {"putpixel", [] { putpixel(1, 1, 1); }, 0},
      {"line", [] { line(0, 0, 9, 9); }, 0},
      {"lineto", [] { lineto(9, 9); }, 0},
      {"linerel", [] { linerel(9, 9); }, 0},
      {"rectangle", [] { rectangle(0, 0, 9, 9); }, 0},
      {"drawpoly", [] { drawpoly(3, triangle); }, 0},
      {"fillpoly", [] { fillpoly(3, triangle); }, 0},
      {"arc", [] { arc(5, 5, 0, 90, 4); }, 0},
      {"circle", [] { circle(5, 5, 4); }, 0},
      {"ellipse", [] { ellipse(5, 5, 0, 360, 4, 2); }, 0},
      {"fillellipse", [] { fillellipse(5, 5, 4, 2); }, 0},
      {"pieslice", [] { pieslice(5, 5, 0, 90, 4); }, 0},
      {"sector", [] { sector(5, 5, 0, 90, 4, 2); }, 0},
      {"bar", [] { bar(0, 0, 9, 9); }, 0},
      {"bar3d", [] { bar3d(0, 0, 9, 9, 3, 1); }, 0},
      {"floodfill", [] { floodfill(1, 1, 15); }, 0},
      {"outtext", [] { outtext("text"); }, 0},
      {"outtextxy", [] { outtextxy(1, 1, "text"); }, 0},
      {"cleardevice", [] { cleardevice(); }, 0},
      {"clearviewport", [] { clearviewport(); }, 0},
      {"putimage", [] { putimage(0, 0, image, COPY_PUT); }, 0},
      {"setviewport", [] { setviewport(0, 0, 9, 9, 1); }, 0},
      {"graphdefaults", [] { graphdefaults(); }, 0},
  };
}

TEST(HostileCalls, DrawingOutsideGraphicsRecordsNoInitGraph) {
  // Graphics can be off in two ways: never entered, or entered and then closed. The second would
  // expose a surface or flag that closegraph left behind.
  for (const bool after_closegraph : {false, true}) {
    for (const Call& c : drawing_calls()) {
      // Clears the code recorded by the previous entry, so that grNoInitGraph can only come from
      // this call.
      brix::test::reset_graphics();
      if (after_closegraph) {
        enter_vga();
        closegraph();
      }
      c.run();
      EXPECT_EQ(graphresult(), grNoInitGraph)
          << c.name << (after_closegraph ? " after closegraph" : " before initgraph");
      // An empty buffer shows that the call did not create a frame to draw on.
      EXPECT_TRUE(state().surface.pixels.empty()) << c.name;
    }
  }
}

TEST(HostileCalls, NullPointersAreRefusedOrIgnored) {
  // Two outcomes are expected. Calls that cannot do their work without the pointer record an
  // error, while queries with nowhere to write, text calls with no text and freeing null do
  // nothing and leave grOk. The casts on nullptr pick one overload where a call takes several
  // pointer types.
  static const Call calls[] = {
      {"initgraph driver",
       [] {
         // The other pointer is valid in this entry and the next, so only the null one can cause
         // the error.
         int m = 0;
         initgraph(nullptr, &m, "");
       },
       grError},
      {"initgraph mode",
       [] {
         int d = VGA;
         initgraph(&d, nullptr, "");
       },
       grError},
      {"initgraph 16-bit", [] { initgraph(static_cast<int16_t*>(nullptr), nullptr, ""); }, grError},
      {"installuserdriver", [] { installuserdriver(nullptr, test::kNoDetect); }, grError},
      {"installuserfont", [] { installuserfont(nullptr); }, grError},
      {"registerbgidriver", [] { registerbgidriver(nullptr); }, grInvalidDriver},
      {"registerfarbgidriver", [] { registerfarbgidriver(nullptr); }, grInvalidDriver},
      {"registerbgifont", [] { registerbgifont(nullptr); }, grInvalidFont},
      {"registerfarbgifont", [] { registerfarbgifont(nullptr); }, grInvalidFont},
      {"detectgraph", [] { detectgraph(nullptr, nullptr); }, grOk},
      {"getmoderange", [] { getmoderange(VGA, nullptr, nullptr); }, grOk},
      {"getaspectratio", [] { getaspectratio(static_cast<int*>(nullptr), nullptr); }, grOk},
      {"getaspectratio 16-bit", [] { getaspectratio(static_cast<int16_t*>(nullptr), nullptr); },
       grOk},
      {"getviewsettings", [] { getviewsettings(nullptr); }, grOk},
      {"getlinesettings", [] { getlinesettings(nullptr); }, grOk},
      {"getfillsettings", [] { getfillsettings(nullptr); }, grOk},
      {"getfillpattern", [] { getfillpattern(nullptr); }, grOk},
      {"gettextsettings", [] { gettextsettings(nullptr); }, grOk},
      {"getpalette", [] { getpalette(nullptr); }, grOk},
      {"getarccoords", [] { getarccoords(nullptr); }, grOk},
      {"textheight", [] { textheight(nullptr); }, grOk},
      {"textwidth", [] { EXPECT_EQ(textwidth(nullptr), 0); }, grOk},
      {"outtext", [] { outtext(nullptr); }, grOk},
      {"outtextxy", [] { outtextxy(0, 0, nullptr); }, grOk},
      {"setfillpattern", [] { setfillpattern(nullptr, 1); }, grError},
      {"setallpalette", [] { setallpalette(nullptr); }, grError},
      {"drawpoly", [] { drawpoly(3, static_cast<const int*>(nullptr)); }, grError},
      {"drawpoly 16-bit", [] { drawpoly(3, static_cast<const int16_t*>(nullptr)); }, grError},
      {"drawpoly points", [] { drawpoly(3, static_cast<const pointtype*>(nullptr)); }, grError},
      {"fillpoly", [] { fillpoly(3, static_cast<const int*>(nullptr)); }, grError},
      {"getimage", [] { getimage(0, 0, 1, 1, nullptr); }, grError},
      {"putimage", [] { putimage(0, 0, nullptr, COPY_PUT); }, grError},
      {"_graphfreemem", [] { _graphfreemem(nullptr, 0); }, grOk},
  };
  for (const Call& c : calls) {
    enter_vga();
    c.run();
    EXPECT_EQ(graphresult(), c.error) << c.name;
    // The comparison covers the buffer's size as well as its contents: 307200 zeros. For the
    // initgraph entries this also means that a refused call leaves the running 640 x 480 frame in
    // place.
    EXPECT_EQ(state().surface.pixels, std::vector<uint8_t>(640 * 480, 0)) << c.name;
  }
}

TEST(HostileCalls, ExtremeAndInvertedArgumentsStayInTheViewport) {
  static const Call calls[] = {
      {"setlinestyle", [] { setlinestyle(INT_MIN, UINT_MAX, INT_MAX); }, grError},
      {"setfillstyle", [] { setfillstyle(INT_MAX, INT_MIN); }, grError},
      {"settextstyle font", [] { settextstyle(INT_MAX, INT_MIN, INT_MAX); }, grInvalidFontNum},
      {"settextjustify", [] { settextjustify(INT_MIN, INT_MAX); }, grError},
      {"setusercharsize zero", [] { setusercharsize(0, 0, 0, 0); }, grError},
      {"setpalette", [] { setpalette(INT_MIN, INT_MAX); }, grError},
      {"setrgbpalette", [] { setrgbpalette(INT_MAX, -1, -1, -1); }, grError},
      {"setbkcolor", [] { setbkcolor(INT_MIN); }, grError},
      {"setviewport inverted", [] { setviewport(199, 199, 100, 100, 1); }, grError},
      {"setviewport huge", [] { setviewport(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 1); }, grError},
      {"setactivepage", [] { setactivepage(INT_MIN); }, grError},
      {"setvisualpage", [] { setvisualpage(INT_MAX); }, grError},
      {"setgraphmode", [] { setgraphmode(INT_MAX); }, grInvalidMode},
      {"getmodename", [] { getmodename(INT_MIN); }, grInvalidMode},
      {"setaspectratio", [] { setaspectratio(INT_MIN, 0); }, grError},
      {"imagesize", [] { EXPECT_EQ(imagesize(INT_MIN, INT_MIN, INT_MAX, INT_MAX), 0u); }, grError},
      {"putimage operation",
       [] {
         // A well-formed 1 x 1 image, so the operation number is the only thing wrong with the
         // call.
         static const unsigned char image[4 + 1] = {0, 0, 0, 0, 9};
         putimage(0, 0, image, INT_MAX);
       },
       grError},
      {"huge text in the largest sizes",
       [] {
         // Both ways of asking for a size are pushed to the limit: the size argument, and the user
         // ratios of INT_MAX to 1.
         settextstyle(TRIPLEX_FONT, VERT_DIR, INT_MAX);
         setusercharsize(INT_MAX, 1, INT_MAX, 1);
         outtextxy(INT_MAX, INT_MIN, "W");
         settextstyle(DEFAULT_FONT, HORIZ_DIR, USER_CHAR_SIZE);
         // Positions count from the viewport's corner at 100,100, so this text starts at 50,50 on
         // the frame. That is on the surface but outside the clip area, where a missed clip would
         // show.
         outtextxy(-50, -50, "W");
       },
       grOk},
      {"shapes at the ends of int",
       [] {
         setcolor(INT_MIN + 9);
         // Set before the shapes because the circle and the slices below take their proportions
         // from it.
         setaspectratio(1, INT_MAX);
         circle(INT_MAX, INT_MIN, INT_MAX);
         pieslice(50, 50, INT_MIN, INT_MAX, INT_MAX);
         sector(50, 50, INT_MAX, INT_MIN, INT_MIN, INT_MAX);
         bar3d(INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN, 1);
         // Puts the current position at the end of int, so the relative line that follows has an
         // end point whose plain int sum would overflow.
         moveto(INT_MAX, INT_MAX);
         linerel(INT_MAX, INT_MAX);
         floodfill(INT_MIN, INT_MAX, INT_MAX);
         // Unlike the fill before it, this one starts inside the viewport, so the odd border
         // colour 256 + 7 meets a fill that has pixels to work on.
         floodfill(50, 50, 256 + 7);
       },
       grOk},
      {"getimage of an inverted rectangle",
       [] {
         // The corners are given in reverse. Both run from 40 to 60, so the size is 4 + 21 * 21 =
         // 445 bytes.
         std::vector<unsigned char> buffer(imagesize(60, 60, 40, 40));
         getimage(60, 60, 40, 40, buffer.data());
         // The 21 columns start at 90 on the frame, so only 100 to 110 may change. The image holds
         // colour 3 from the bar, and XOR with the zeros outside would leave a visible 3.
         putimage(-10, -10, buffer.data(), XOR_PUT);
         putimage(INT_MAX, INT_MIN, buffer.data(), COPY_PUT);
       },
       grOk},
  };
  for (const Call& c : calls) {
    enter_vga();
    // Bounds are inclusive, giving a 100 x 100 area. The bar below uses coordinates relative to
    // it, so 0 to 99 fills it exactly.
    setviewport(100, 100, 199, 199, 1);
    setfillstyle(SOLID_FILL, 3);
    bar(0, 0, 99, 99);  // colour where the calls may draw, so a stray pixel shows outside
    c.run();
    EXPECT_EQ(graphresult(), c.error) << c.name;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        const bool inside = x >= 100 && x <= 199 && y >= 100 && y <= 199;
        // The frame was blank before the bar, so any nonzero pixel outside is a stray one. Rows
        // and columns here are absolute, not relative to the viewport.
        if (!inside && state().surface.row(y)[x] != 0) {
          ADD_FAILURE() << c.name << " wrote outside the viewport at " << x << "," << y;
          // Leaves the whole test at the first stray pixel, since one bad shape could otherwise
          // report thousands.
          return;
        }
      }
  }
}

}  // namespace
}  // namespace brix::gfx
