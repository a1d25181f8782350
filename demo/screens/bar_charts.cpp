// Bar chart screens: a three-dimensional chart, a flat chart, and random bars until a key.
#include <conio.h>
#include "demo/shell/demo.h"
#include "platform/runtime/dosrt.h"

namespace {

// The chart area of both bar charts: margin h and the area's width and height.
struct ChartArea {
  int16_t h, width, height;
};

// The frame, the caption at size 2, the chart area inset in the working window, and its axes.
ChartArea OpenChart(const char* title, const char* caption, int16_t top_inset) {
  viewporttype vp;
  MainWindow(title);
  const int16_t h = static_cast<int16_t>(3 * textheight("H"));
  getviewsettings(&vp);
  settextjustify(1, 2);
  changetextstyle(0, 0, 2);
  outtextxy(MaxX / 2, 6, caption);
  changetextstyle(0, 0, 1);

  setviewport(vp.left + 50, vp.top + top_inset, vp.right - 50, vp.bottom - 10, 1);
  getviewsettings(&vp);
  const ChartArea area{h, static_cast<int16_t>(vp.right - vp.left),
                       static_cast<int16_t>(vp.bottom - vp.top)};
  line(h, h, h, area.height - h);
  line(h, area.height - h, area.width - h, area.height - h);
  return area;
}

// Ticks 0 to 5 left of the vertical axis, numbered on the area's left edge.
void DrawVerticalScale(const ChartArea& area, int16_t ystep) {
  char buffer[10];
  int16_t j = static_cast<int16_t>(area.height - area.h);
  settextjustify(1, 1);
  for (int16_t i = 0; i <= 5; ++i) {
    line(area.h / 2, j, area.h, j);
    dosrt::itoa(i, buffer, 10);
    outtextxy(0, j, buffer);
    j = static_cast<int16_t>(j - ystep);
  }
}

}  // namespace

void Bar3DDemo() {
  static const int16_t barheight[] = {1, 3, 5, 4, 3, 2, 1, 5, 4, 2, 3};
  char buffer[10];

  const ChartArea area = OpenChart("三    维    框    图    演    示", "这是三维条形图演示", 40);
  const int16_t h = area.h, W = area.width, H = area.height;
  const int16_t xstep = static_cast<int16_t>((W - 2 * h) / 10);
  const int16_t ystep = static_cast<int16_t>((H - 2 * h) / 5);
  DrawVerticalScale(area, ystep);

  int16_t j = h;
  settextjustify(1, 2);
  for (int16_t i = 0; i <= 10; ++i) {
    const int16_t color = static_cast<int16_t>(dosrt::random(MaxColors));
    setfillstyle(i + 1, color);
    line(j, H - h, j, H - 3 - h / 2);
    dosrt::itoa(i, buffer, 10);
    outtextxy(j, H - h / 2, buffer);
    // Eleven ticks, ten bars: the last tick marks the right end of the last bar.
    if (i != 10) {
      const int16_t bheight = static_cast<int16_t>(H - h - 1);
      bar3d(j, H - h - barheight[i] * ystep, j + xstep, bheight, 15, 1);
    }
    j = static_cast<int16_t>(j + xstep);
  }
  Pause();
}

void BarDemo() {
  const int16_t barheight[] = {1, 3, 5, 2, 4};
  const int16_t styles[] = {1, 3, 10, 5, 9, 1};
  char buffer[10];

  const ChartArea area = OpenChart("  直方图／条形图演示程序", "这是二维条形图", 30);
  const int16_t h = area.h, swidth = area.width, sheight = area.height;
  const int16_t ystep = static_cast<int16_t>((sheight - 2 * h) / 5);
  const int16_t xstep = static_cast<int16_t>((swidth - 2 * h) / 5);
  DrawVerticalScale(area, ystep);

  int16_t j = h;
  settextjustify(1, 2);
  for (int16_t i = 0; i <= 5; ++i) {
    setfillstyle(styles[i], dosrt::random(MaxColors));
    line(j, sheight - h, j, sheight - 3 - h / 2);
    dosrt::itoa(i, buffer, 10);
    outtextxy(j, sheight - h / 2, buffer);
    // The fill stops one pixel above the axis; the outline's bottom lies on it.
    if (i != 5) {
      bar(j, (sheight - h) - barheight[i] * ystep, j + xstep, sheight - h - 1);
      rectangle(j, (sheight - h) - barheight[i] * ystep, j + xstep, sheight - h);
    }
    j = static_cast<int16_t>(j + xstep);
  }
  Pause();
}

void RandomBars() {
  MainWindow("随机条形图 ");
  StatusLine("按ＥＳＣ退出或按任意键...");
  while (!kbhit()) {
    const int16_t color = static_cast<int16_t>(dosrt::random(MaxColors - 1) + 1);
    setcolor(color);
    setfillstyle(dosrt::random(11) + 1, color);
    // Screen-sized coordinates in the prompt's viewport: what lies beyond it is clipped.
    const int16_t left = static_cast<int16_t>(dosrt::random(getmaxx()));
    const int16_t top = static_cast<int16_t>(dosrt::random(getmaxy()));
    const int16_t right = static_cast<int16_t>(dosrt::random(getmaxx()));
    const int16_t bottom = static_cast<int16_t>(dosrt::random(getmaxy()));
    bar3d(left, top, right, bottom, 0, 0);
  }
  Pause();
}
