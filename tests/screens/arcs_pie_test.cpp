// Sectors, circles and the pie chart: one shape per wait, the pie's geometry and its labels.
#include <gtest/gtest.h>

#include "demo/screens/arcs_pie.h"
#include "demo/shell/demo.h"
#include "platform/runtime/dosrt.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

struct RadiusCase {
  int16_t window_height;
  double aspect;
  int16_t radius, lradius;
};

// At aspect 1 a third of the height is already enough: 300 gives 100 and 434 gives 144. In the
// last row a quarter of 154 is 38.5, which 77 x 0.5 just reaches; a limit cut to 38 would be met
// at 76. The label radius adds a whole-number fifth, as in 144 + 28 = 172.
const RadiusCase kRadii[] = {
    {300, 1.0, 100, 120},       {300, 0.5, 150, 180},  // grows until radius * 0.5 reaches 75.0
    {300, 5.0 / 6.0, 100, 120}, {434, 1.0, 144, 172}, {154, 0.5, 77, 92},
};

TEST(PieGeometry, RadiusGrowsUntilItsCorrectedExtentReachesAQuarterOfTheWindow) {
  for (const RadiusCase& c : kRadii) {
    SCOPED_TRACE(::testing::Message() << c.window_height << " at " << c.aspect);
    const int16_t radius = PieRadius(c.window_height, c.aspect);
    EXPECT_EQ(radius, c.radius);
    EXPECT_EQ(radius + radius / 5, c.lradius);
  }
}

// Offsets from the centre to the label's point. Screen y grows downward, so angles in the upper
// half have a negative dy.
struct LabelCase {
  int degrees;
  int dx, dy;
};

// A 300-pixel window at aspect 1: lradius 120. 180 degrees gives -119, as 3.14159 lies just
// short of pi and the product is truncated toward zero.
const LabelCase kLabels[] = {{45, 84, -84}, {113, -46, -110}, {180, -119, 0}, {293, 46, 110}};

TEST(PieGeometry, LabelsSitOnTheirAnglesFromTheUndisplacedCentre) {
  for (const LabelCase& c : kLabels) {
    SCOPED_TRACE(c.degrees);
    const PTS p = PieLabelPosition(318, 160, c.degrees * 3.14159 / 180, 120, 1.0);
    // The offset is truncated before the centre is added. At 113 degrees it is -46.9, cut to -46;
    // truncating the sum 271.1 instead would put the label at -47.
    EXPECT_EQ(p.x, 318 + c.dx);
    EXPECT_EQ(p.y, 160 + c.dy);
  }
  const PTS squeezed = PieLabelPosition(0, 0, 45 * 3.14159 / 180, 180, 0.5);
  // The aspect acts on y alone: 180 x 0.7071 is 127.28 for x, and half of that, 63.64, for y.
  EXPECT_EQ(squeezed.x, 127);
  EXPECT_EQ(squeezed.y, -63) << "sin x lradius first, then the aspect, truncated at the end";
}

using PieDemoTest = ScreenTest;

TEST_F(PieDemoTest, SlicesAndLabelsLieWhereTheGeometryPutsThem) {
  ASSERT_TRUE(RunDirectoryHas("TRIP.CHR")) << "the build writes TRIP.CHR into the run directory";
  EnterScreen(640, 480);
  Script().keys = {' '};
  PieDemo();
  const Frame& f = LastPrompt();
  // Working window (1, 21, 638, 455): centre (318, 237) of it, radius 144, lradius 172.
  const int ox = 1;
  // Frame pixels are in screen coordinates and the pie's geometry in viewport coordinates; adding
  // ox and oy converts one to the other.
  const int oy = 21;
  const int xc = 318;
  const int yc = 237;
  EXPECT_EQ(f.at(ox + xc + 10 + 50, oy + yc - 10 - 50), 4) << "slice 1, pushed out";
  // One pixel of the colour anywhere in the 21 x 21 square is enough, so a fill pattern with gaps
  // still passes.
  EXPECT_GT(CountColour(f, {ox + xc - 40, oy + yc - 110, ox + xc - 20, oy + yc - 90}, 2), 0)
      << "slice 2";
  EXPECT_GT(CountColour(f, {ox + xc - 10 - 90, oy + yc - 10, ox + xc - 10 - 70, oy + yc + 10}, 14),
            0)
      << "slice 3, pushed out";
  EXPECT_GT(CountColour(f, {ox + xc + 20, oy + yc + 60, ox + xc + 40, oy + yc + 80}, 1), 0)
      << "slice 4";

  struct Label {
    int degrees;
    Rect area;  // where the text lies relative to its point, by its justification
  };
  const Label labels[] = {
      {45, {0, -30, 70, 0}},     // left, bottom
      {113, {-80, -30, 0, 0}},   // right, bottom
      {180, {-60, -15, 0, 15}},  // right, centre
      {293, {0, 0, 80, 30}},     // left, top
  };
  for (const Label& l : labels) {
    SCOPED_TRACE(l.degrees);
    // At 45 degrees the point is (318 + 121, 237 - 121) = (439, 116), so on the screen the text is
    // looked for up and to the right of (440, 137).
    const PTS p = PieLabelPosition(xc, yc, l.degrees * 3.14159 / 180, 172, 1.0);
    const Rect area{ox + p.x + l.area.left, oy + p.y + l.area.top, ox + p.x + l.area.right,
                    oy + p.y + l.area.bottom};
    EXPECT_GT(CountColour(f, area, 255), 10);
  }
}

using ArcCircleTest = ScreenTest;

TEST_F(ArcCircleTest, EachPollDrawsOneShapeFromTheGenerator) {
  const char* const prompt = "按ＥＳＣ退出或按任意键...";
  const unsigned seed = 5;

  EnterScreen(640, 480);
  dosrt::srand(seed);
  Script().polls_per_wait = 1;
  Script().keys = {' '};
  ArcDemo();
  // A copy, since the same screen is drawn again below for comparison.
  const Frame arcs = LastPrompt();
  EnterScreen(640, 480);
  MainWindow(" 画  扇  形  演  示 ");
  StatusLine("  按ＥＳＣ退出――按任一键结束    ");
  dosrt::srand(seed);
  // The draws must come in the demo's own order: colour, end angle, x, y, start angle. No call has
  // two random arguments, because C++ does not fix the order in which arguments are evaluated.
  setcolor(dosrt::random(255) + 1);
  const int eangle = dosrt::random(358) + 1;
  const int x = dosrt::random(639);
  const int y = dosrt::random(479);
  // The start angle is drawn below the end angle, so the sector is not empty even at the smallest
  // end angle, 1, where the start is 0.
  arc(x, y, dosrt::random(eangle), eangle, 47);
  arccoordstype ai;
  // Reports the centre and end points of the arc just drawn, from which the two lines close the
  // sector.
  getarccoords(&ai);
  line(ai.x, ai.y, ai.xstart, ai.ystart);
  line(ai.x, ai.y, ai.xend, ai.yend);
  StatusLine(prompt);
  ExpectSamePixels(arcs, CurrentFrame(), {0, 0, 639, 479});

  ResetScript();
  EnterScreen(640, 480);
  dosrt::srand(seed);
  Script().polls_per_wait = 1;
  Script().keys = {' '};
  CircleDemo();
  const Frame circles = LastPrompt();
  EnterScreen(640, 480);
  MainWindow("画    圆    演    示");
  StatusLine("  按ＥＳＣ退出――按任一键结束");
  dosrt::srand(seed);
  setcolor(dosrt::random(255) + 1);
  const int cx = dosrt::random(639);
  const int cy = dosrt::random(479);
  // Here the radius is random too, 0 to 46, and is the last value drawn, after the colour and the
  // centre.
  circle(cx, cy, dosrt::random(47));
  StatusLine(prompt);
  ExpectSamePixels(circles, CurrentFrame(), {0, 0, 639, 479});
}

}  // namespace
}  // namespace brix::demo_test
