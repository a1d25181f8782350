// The line screens: relative moves, lines between points on a circle, the predefined
// line styles at both widths, and a sweep of user bit patterns.
#include <cmath>
#include <cstdint>

#include "demo/shell/demo.h"
#include "platform/runtime/dosrt.h"

void LineRelDemo() {
  viewporttype vp;
  PTS outs[7];

  MainWindow("  相对画线／绝对画线演示");
  StatusLine("按 ＥＳＣ 键  退  出   或  任  意  键  继  续");

  getviewsettings(&vp);
  const int16_t cx = (vp.right - vp.left) / 2;
  const int16_t cy = (vp.bottom - vp.top) / 2;
  const int16_t w = (vp.right - vp.left) / 9;
  const int16_t h = (vp.bottom - vp.top) / 8;
  const int16_t dx = 2 * w;
  const int16_t dy = 2 * h;

  setcolor(0);
  setfillstyle(SOLID_FILL, BLUE);
  bar(0, 0, vp.right - vp.left, vp.bottom - vp.top);

  // The outer shape: a box with its top left and bottom right corners cut.
  outs[0] = {static_cast<int16_t>(cx - dx), static_cast<int16_t>(cy - dy)};
  outs[1] = {static_cast<int16_t>(cx - (dx - w)), static_cast<int16_t>(cy - (dy + h))};
  outs[2] = {static_cast<int16_t>(cx + dx), static_cast<int16_t>(cy - (dy + h))};
  outs[3] = {static_cast<int16_t>(cx + dx), static_cast<int16_t>(cy + dy)};
  outs[4] = {static_cast<int16_t>(cx + (dx - w)), static_cast<int16_t>(cy + dy + h)};
  outs[5] = {static_cast<int16_t>(cx - dx), static_cast<int16_t>(cy + dy + h)};
  outs[6] = {static_cast<int16_t>(cx - dx), static_cast<int16_t>(cy - dy)};
  setfillstyle(SOLID_FILL, WHITE);
  fillpoly(7, outs);

  // The window in its middle.
  outs[0] = {static_cast<int16_t>(cx - w / 2), static_cast<int16_t>(cy + h)};
  outs[1] = {static_cast<int16_t>(cx + w / 2), static_cast<int16_t>(cy + h)};
  outs[2] = {static_cast<int16_t>(cx + w / 2), static_cast<int16_t>(cy - h)};
  outs[3] = {static_cast<int16_t>(cx - w / 2), static_cast<int16_t>(cy - h)};
  outs[4] = {static_cast<int16_t>(cx - w / 2), static_cast<int16_t>(cy + h)};
  setfillstyle(SOLID_FILL, BLUE);
  fillpoly(5, outs);

  // Retrace the outline from the first corner, then the inner edges.
  moveto(cx - dx, cy - dy);
  linerel(w, -h);
  linerel(3 * w, 0);
  linerel(0, 5 * h);
  linerel(-w, h);
  linerel(-3 * w, 0);
  linerel(0, -5 * h);

  moverel(w, -h);
  linerel(0, 5 * h);
  linerel(w + w / 2, 0);
  linerel(0, -3 * h);
  linerel(w / 2, -h);
  linerel(0, 5 * h);

  moverel(0, -5 * h);
  linerel(-(w + w / 2), 0);
  linerel(0, 3 * h);
  linerel(-(w / 2), h);

  moverel(w / 2, -h);
  linerel(w, 0);

  moverel(0, -2 * h);
  linerel(-w, 0);

  Pause();
}

void LineToDemo() {
  viewporttype vp;
  PTS points[15];

  MainWindow(" 相 对 ／ 绝 对 画 线 演 示");

  getviewsettings(&vp);
  const int16_t h = vp.bottom - vp.top;
  const int16_t w = vp.right - vp.left;
  const int16_t xcenter = w / 2;
  const int16_t ycenter = h / 2;

  const int16_t radius = static_cast<int16_t>((h - 30) / (AspectRatio * 2.0));

  // Fifteen points 24 degrees apart; the demo's own value of pi is part of the picture.
  for (int16_t i = 0; i < 15; ++i) {
    const int16_t angle = 24 * i;
    const double rads = angle * 3.14159 / 180.0;
    points[i].x = xcenter + static_cast<int16_t>(std::cos(rads) * radius);
    points[i].y = ycenter - static_cast<int16_t>(std::sin(rads) * radius * AspectRatio);
  }

  circle(xcenter, ycenter, radius);

  for (int16_t i = 0; i < 15; ++i) {
    for (int16_t j = i; j < 15; ++j) {
      moveto(points[i].x, points[i].y);
      lineto(points[j].x, points[j].y);
    }
  }

  Pause();
}

void LineStyleDemo() {
  viewporttype vp;
  char buffer[10];

  MainWindow("  予  定  义  的  线  形");

  getviewsettings(&vp);
  const int16_t w = vp.right - vp.left;
  const int16_t step = w / 11;
  int16_t x = 35;
  const int16_t y = 10;

  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(x, y, "正  常  宽  度");
  settextjustify(CENTER_TEXT, TOP_TEXT);

  // The viewport's screen bottom serves as a relative y here: the lines and labels sit
  // above it by its own top offset, as the demo always drew them.
  for (int16_t style = 0; style < 4; ++style) {
    setlinestyle(style, 0, NORM_WIDTH);
    line(x, y + 20, x, vp.bottom - 40);
    outtextxy(x, vp.bottom - 30, dosrt::itoa(style, buffer, 10));
    x = x + step;
  }

  x = x + 2 * step;

  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(x, y, "厚   宽   度");
  settextjustify(CENTER_TEXT, TOP_TEXT);

  for (int16_t style = 0; style < 4; ++style) {
    setlinestyle(style, 0, THICK_WIDTH);
    line(x, y + 20, x, vp.bottom - 40);
    outtextxy(x, vp.bottom - 30, dosrt::itoa(style, buffer, 10));
    x = x + step;
  }

  settextjustify(LEFT_TEXT, TOP_TEXT);
  Pause();
}

void UserLineStyleDemo() {
  viewporttype vp;

  MainWindow("用 户 自 定 义 线 形");

  getviewsettings(&vp);
  const int16_t h = vp.bottom - vp.top;
  int16_t x = 4;
  const int16_t y = 10;
  uint16_t style = 0;
  int16_t i = 0;
  bool flag = true;

  settextjustify(CENTER_TEXT, TOP_TEXT);

  // Grow the pattern a bit at a time from bit 0 to a solid line, then shrink it from
  // bit 15 down to nothing, and again, one vertical line per pattern.
  while (x < vp.right - 2) {
    if (flag) {
      style = style | static_cast<uint16_t>(1u << i);
    } else {
      style = style & static_cast<uint16_t>(~(0x8000u >> i));
    }

    setlinestyle(USERBIT_LINE, style, NORM_WIDTH);
    line(x, y, x, h - y);

    x = x + 5;
    i = (i + 1) % 16;

    if (style == 0xFFFF) {
      flag = false;
      i = 0;
    } else if (style == 0) {
      flag = true;
    }
  }

  settextjustify(LEFT_TEXT, TOP_TEXT);
  Pause();
}
