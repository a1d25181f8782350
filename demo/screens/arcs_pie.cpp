// Circular screens: sector outlines and circles until a key, and a labelled pie chart.
#include "demo/screens/arcs_pie.h"

#include <cmath>

#include <conio.h>
#include "demo/shell/demo.h"
#include "platform/runtime/dosrt.h"

// Draws random arcs, each closed into a sector by two lines from its centre, until a key is
// waiting. kbhit does not take the key, so it is still unread when Pause is called.
void ArcDemo() {
  arccoordstype ai;

  MainWindow(" 画  扇  形  演  示 ");
  StatusLine("  按ＥＳＣ退出――按任一键结束    ");
  const int16_t mradius = static_cast<int16_t>(MaxY / 10);
  while (!kbhit()) {
    // The + 1 keeps colour 0 out of the draw.
    setcolor(dosrt::random(MaxColors - 1) + 1);
    // The end angle is drawn first and is at least 1, so the start angle can then be picked below
    // it.
    const int16_t eangle = static_cast<int16_t>(dosrt::random(358) + 1);
    const int16_t x = static_cast<int16_t>(dosrt::random(MaxX));
    const int16_t y = static_cast<int16_t>(dosrt::random(MaxY));
    const int16_t stangle = static_cast<int16_t>(dosrt::random(eangle));
    arc(x, y, stangle, eangle, mradius);
    // getarccoords reports the most recent arc, so it has to come straight after arc.
    getarccoords(&ai);
    line(ai.x, ai.y, ai.xstart, ai.ystart);
    line(ai.x, ai.y, ai.xend, ai.yend);
  }
  Pause();
}

void CircleDemo() {
  MainWindow("画    圆    演    示");
  StatusLine("  按ＥＳＣ退出――按任一键结束");
  const int16_t mradius = static_cast<int16_t>(MaxY / 10);
  while (!kbhit()) {
    setcolor(dosrt::random(MaxColors - 1) + 1);
    const int16_t x = static_cast<int16_t>(dosrt::random(MaxX));
    const int16_t y = static_cast<int16_t>(dosrt::random(MaxY));
    const int16_t radius = static_cast<int16_t>(dosrt::random(mradius));
    circle(x, y, radius);
  }
  Pause();
}

// Starts at a third of the height and grows by single pixels. For height 300 and ratio 0.5 it
// starts at 100, where 50 is below 75, and stops at 150; for ratio 1 it stays at 100. The ratio
// must be positive for the loop to reach its end.
int16_t PieRadius(int16_t window_height, double aspect_ratio) {
  int16_t radius = static_cast<int16_t>(window_height / 3);
  const double piesize = window_height / 4.0;
  while (radius * aspect_ratio < piesize) radius = static_cast<int16_t>(radius + 1);
  return radius;
}

// Screen y grows downwards, so the sine is subtracted, and only y is corrected for the aspect
// ratio. From centre (300, 200) at 45 degrees, with lradius 120 and ratio 1, both offsets are
// 84.85, cut to 84, and the label goes to (384, 116).
PTS PieLabelPosition(int16_t xcenter, int16_t ycenter, double radians, int16_t lradius,
                     double aspect_ratio) {
  const auto x = static_cast<int16_t>(xcenter + static_cast<int16_t>(std::cos(radians) * lradius));
  const auto y = static_cast<int16_t>(
      ycenter - static_cast<int16_t>(std::sin(radians) * lradius * aspect_ratio));
  return PTS{x, y};
}

void PieDemo() {
  // Label angles in radians, with pi taken as 3.14159.
  const double kLabel1 = 45 * 3.14159 / 180;
  // The label angles are the middles of the slices: 90 to 135 has its middle at 112.5, taken as
  // 113, and 225 to 360 at 292.5, taken as 293.
  const double kLabel2 = 113 * 3.14159 / 180;
  const double kLabel3 = 180 * 3.14159 / 180;
  const double kLabel4 = 293 * 3.14159 / 180;
  viewporttype vp;

  MainWindow("饼  图  演  示  程  序");
  getviewsettings(&vp);
  // Drawing coordinates count from the viewport's corner, so half its width is the centre without
  // adding vp.left.
  const int16_t xcenter = static_cast<int16_t>((vp.right - vp.left) / 2);
  const int16_t ycenter = static_cast<int16_t>((vp.bottom - vp.top) / 2 + 20);
  const int16_t radius = PieRadius(static_cast<int16_t>(vp.bottom - vp.top), AspectRatio);
  // A fifth beyond the rim: radius 100 puts the labels at 120.
  const int16_t lradius = static_cast<int16_t>(radius + radius / 5);

  changetextstyle(0, 1, 2);
  settextjustify(1, 2);
  outtextxy(MaxX / 2 - 250, 56, "这是一个饼图");

  changetextstyle(1, 0, 1);
  settextjustify(1, 2);

  // Labels are placed from the undisplaced centre, also for the slices pushed out.
  setfillstyle(1, 4);
  // 90 of 360 degrees is the 25 % of its label; the four slices together close the circle.
  pieslice(xcenter + 10, ycenter - static_cast<int16_t>(AspectRatio * 10.0), 0, 90, radius);
  PTS label = PieLabelPosition(xcenter, ycenter, kLabel1, lradius, AspectRatio);
  // The justification changes with each label so that its text runs away from the pie: here to the
  // right and up from the point.
  settextjustify(0, 0);
  outtextxy(label.x, label.y, "25 %");

  setfillstyle(10, 2);
  pieslice(xcenter, ycenter, 90, 135, radius);
  label = PieLabelPosition(xcenter, ycenter, kLabel2, lradius, AspectRatio);
  // Right-justified, so the text ends at the point and stays clear of the slice.
  settextjustify(2, 0);
  outtextxy(label.x, label.y, "12.5 %");

  setfillstyle(9, 14);
  settextjustify(2, 1);
  pieslice(xcenter - 10, ycenter, 135, 225, radius);
  label = PieLabelPosition(xcenter, ycenter, kLabel3, lradius, AspectRatio);
  settextjustify(2, 1);
  outtextxy(label.x, label.y, "25 %");

  setfillstyle(7, 1);
  pieslice(xcenter, ycenter, 225, 360, radius);
  label = PieLabelPosition(xcenter, ycenter, kLabel4, lradius, AspectRatio);
  // This label lies below the centre on the right, so its text runs right and down.
  settextjustify(0, 2);
  outtextxy(label.x, label.y, "37.5 %");

  Pause();
}
