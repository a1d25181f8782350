// The first two screens of every pass: the title card and the table of graphics settings.
#include <cstdio>

#include "demo/shell/demo.h"

void MyReportStatus() {
  MainWindow("Status report before Demostration");
  textsettingstype textinfo;
  gettextsettings(&textinfo);
  // The first stroked font of a pass: a missing font file ends the program here.
  changetextstyle(1, 0, 1);
  char title[32];
  std::snprintf(title, sizeof title, "%.10s DEMO", getmodename(GraphMode));
  // Screen sizes, drawn in the working viewport: the point sits 1 right and th + 13 down.
  const int16_t x = static_cast<int16_t>(getmaxx() / 2);
  const int16_t y = static_cast<int16_t>(getmaxy() / 2 - 16);
  changetextstyle(1, 0, 4);
  settextjustify(1, 0);
  setcolor(MaxColors - 1);
  outtextxy(x, y, title);
  settextstyle(textinfo.font, textinfo.direction, textinfo.charsize);
  settextjustify(textinfo.horiz, textinfo.vert);
  Pause();
}

void ReportStatus() {
  // The settings in force before this screen draws anything are what the table reports.
  viewporttype viewinfo;
  linesettingstype lineinfo;
  fillsettingstype fillinfo;
  textsettingstype textinfo;
  getviewsettings(&viewinfo);
  getlinesettings(&lineinfo);
  getfillsettings(&fillinfo);
  gettextsettings(&textinfo);

  int16_t x = 10;
  int16_t y = 8;
  constexpr int16_t kLineGap = 8;

  MainWindow(" 初 始 化 后 的 状 态 表  ");
  settextjustify(0, 2);

  const char* driver = getdrivername();
  const char* mode = getmodename(GraphMode);

  gprintf(&x, &y, "图形设备           : %-20s (%d)", driver, GraphDriver);
  y += kLineGap;
  gprintf(&x, &y, "图形模式           : %-20s (%d)", mode, GraphMode);
  y += kLineGap;
  gprintf(&x, &y, "图形分辨率         : ( 0, 0, %d, %d )", getmaxx(), getmaxy());
  y += kLineGap;
  gprintf(&x, &y, "当前视窗           : ( %d, %d, %d, %d )", viewinfo.left, viewinfo.top,
          viewinfo.right, viewinfo.bottom);
  y += kLineGap;
  gprintf(&x, &y, "截断               : %s", viewinfo.clip ? "ON" : "OFF");
  y += kLineGap;
  gprintf(&x, &y, "当前位置           : ( %d, %d )", getx(), gety());
  y += kLineGap;
  gprintf(&x, &y, "可得到的颜色数     : %d", MaxColors);
  y += kLineGap;
  gprintf(&x, &y, "当前颜色           : %d", getcolor());
  y += kLineGap;
  gprintf(&x, &y, "线型               : %s", LineStyles[lineinfo.linestyle]);
  y += kLineGap;
  gprintf(&x, &y, "线厚度             : %d", lineinfo.thickness);
  y += kLineGap;
  gprintf(&x, &y, "当前填充方式       : %s", FillStyles[fillinfo.pattern]);
  y += kLineGap;
  gprintf(&x, &y, "当前填充颜色       : %d", fillinfo.color);
  y += kLineGap;
  gprintf(&x, &y, "当前字体           : %s", Fonts[textinfo.font]);
  y += kLineGap;
  gprintf(&x, &y, "写字方向           : %s", TextDirect[textinfo.direction]);
  y += kLineGap;
  gprintf(&x, &y, "字符大小           : %d", textinfo.charsize);
  y += kLineGap;
  gprintf(&x, &y, "水平调节           : %s", HorizJust[textinfo.horiz]);
  y += kLineGap;
  gprintf(&x, &y, "垂直调节           : %s", VertJust[textinfo.vert]);

  Pause();
}
