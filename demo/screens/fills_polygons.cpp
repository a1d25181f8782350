// The fill screens: a grid of the predefined fill styles, a grid of our own 8x8
// patterns, and random filled polygons until a key arrives.
#include <cstdint>

#include <conio.h>
#include "demo/shell/demo.h"
#include "platform/runtime/dosrt.h"

namespace {

// Rows top first, most significant bit leftmost, set bits in the fill colour.
constexpr char patterns[12][8] = {
    {'\xAA', '\x55', '\xAA', '\x55', '\xAA', '\x55', '\xAA', '\x55'},
    {'\x33', '\x33', '\xCC', '\xCC', '\x33', '\x33', '\xCC', '\xCC'},
    {'\xF0', '\xF0', '\xF0', '\xF0', '\x0F', '\x0F', '\x0F', '\x0F'},
    {'\x00', '\x10', '\x28', '\x44', '\x28', '\x10', '\x00', '\x00'},
    {'\x00', '\x70', '\x20', '\x27', '\x24', '\x24', '\x07', '\x00'},
    {'\x00', '\x00', '\x00', '\x18', '\x18', '\x00', '\x00', '\x00'},
    {'\x00', '\x00', '\x3C', '\x3C', '\x3C', '\x3C', '\x00', '\x00'},
    {'\x00', '\x7E', '\x7E', '\x7E', '\x7E', '\x7E', '\x7E', '\x00'},
    {'\x00', '\x00', '\x22', '\x08', '\x00', '\x22', '\x1C', '\x00'},
    {'\xFF', '\x7E', '\x3C', '\x18', '\x18', '\x3C', '\x7E', '\xFF'},
    {'\x00', '\x10', '\x10', '\x7C', '\x10', '\x10', '\x00', '\x00'},
    {'\x00', '\x42', '\x24', '\x18', '\x18', '\x24', '\x42', '\x00'},
};

void SelectFillStyle(int16_t style) {
  setfillstyle(style, MaxColors - 1);
}

void SelectFillPattern(int16_t style) {
  setfillpattern(patterns[style], MaxColors - 1);
}

// Twelve numbered sample cells in 3 rows of 4, each filled as select_fill sets it up.
// The grid is sized from the viewport's screen edges, as the demo always did.
void FillGrid(const char* title, void (*select_fill)(int16_t style)) {
  viewporttype vp;
  char buffer[10];

  MainWindow(title);

  getviewsettings(&vp);
  const int16_t w = 2 * ((vp.right + 1) / 13);
  const int16_t h = 2 * ((vp.bottom - 10) / 10);

  int16_t x = w / 2;
  int16_t y = h / 2;
  int16_t style = 0;

  for (int16_t row = 0; row < 3; ++row) {
    for (int16_t column = 0; column < 4; ++column) {
      select_fill(style);
      bar(x, y, x + w, y + h);
      rectangle(x, y, x + w, y + h);
      outtextxy(x + w / 2, y + h + 4, dosrt::itoa(style, buffer, 10));
      style = style + 1;
      x = x + (w / 2) * 3;
    }
    x = w / 2;
    y = y + (h / 2) * 3;
  }

  settextjustify(LEFT_TEXT, TOP_TEXT);
  Pause();
}

}  // namespace

void FillStyleDemo() {
  FillGrid("予 定 义 的 填 充 方 式", SelectFillStyle);
}

void FillPatternDemo() {
  FillGrid("用 户 自 定 义 的 填 充 方 式", SelectFillPattern);
}

void PolyDemo() {
  PTS poly[6];

  MainWindow(" 画多边形 ／填充多边形演示");
  StatusLine("ＥＳＣ 退出──按任意键结束");

  // The key that stops the polygons is left waiting for Pause.
  while (!kbhit()) {
    const int16_t color = dosrt::random(MaxColors - 1) + 1;
    setfillstyle(dosrt::random(10), color);
    setcolor(color);

    for (int16_t i = 0; i < 5; ++i) {
      poly[i].x = dosrt::random(MaxX);
      poly[i].y = dosrt::random(MaxY);
    }
    poly[5] = poly[0];
    fillpoly(6, poly);
  }

  Pause();
}
