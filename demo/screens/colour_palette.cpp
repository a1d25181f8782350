// Colour screens: labelled colour boxes, and a box grid whose palette flickers until a key.
#include <conio.h>
#include "demo/shell/demo.h"
#include "platform/runtime/dosrt.h"

void ColorDemo() {
  viewporttype vp;
  char cnum[8];

  MainWindow(" 颜 色 演 示 程 序");
  int16_t color = 1;
  getviewsettings(&vp);
  // The absolute right and bottom edges, not the viewport's width and height.
  const int16_t width = static_cast<int16_t>(2 * ((vp.right + 1) / 16));
  const int16_t height = static_cast<int16_t>(2 * ((vp.bottom - 10) / 10));
  int16_t x = static_cast<int16_t>(width / 2);
  int16_t y = static_cast<int16_t>(height / 2);

  for (int16_t j = 0; j < 3; ++j) {
    for (int16_t i = 0; i < 5; ++i) {
      setfillstyle(1, color);
      setcolor(color);
      bar(x, y, x + width, y + height);
      rectangle(x, y, x + width, y + height);
      // A box in the background colour still needs a visible outline.
      if (color == 0) {
        setcolor(15);
        rectangle(x, y, x + width, y + height);
      }
      dosrt::itoa(color, cnum, 10);
      outtextxy(x + width / 2, y + height + 4, cnum);
      color = static_cast<int16_t>((color + 1) % MaxColors);
      x = static_cast<int16_t>(x + 3 * (width / 2));
    }
    y = static_cast<int16_t>(y + 3 * (height / 2));
    x = static_cast<int16_t>(width / 2);
  }
  Pause();
}

void PaletteDemo() {
  viewporttype vp;

  MainWindow("  调  色  板  演  示");
  StatusLine("  按 任 一 键 继 续 或 ＥＳＣ 退 出");
  getviewsettings(&vp);
  const int16_t width = static_cast<int16_t>((vp.right - vp.left) / 15);
  const int16_t height = static_cast<int16_t>((vp.bottom - vp.top) / 10);
  int16_t x = 0;
  int16_t y = 0;
  int16_t color = 1;

  // The colour step divides by MaxColors - 2, and with two colours there is no entry between
  // the background and the frame colour to cycle: such a mode shows only the frame.
  if (MaxColors > 2) {
    for (int16_t j = 0; j < 10; ++j) {
      for (int16_t i = 0; i < 15; ++i) {
        setfillstyle(1, color);
        bar(x, y, x + width, y + height);
        x = static_cast<int16_t>(x + width + 1);
        color = static_cast<int16_t>(((color + 1) % (MaxColors - 2)) + 1);
      }
      x = 0;
      y = static_cast<int16_t>(y + height + 1);
    }
    while (!kbhit()) {
      const int entry = dosrt::random(MaxColors - 2) + 1;
      const int value = dosrt::random(65);
      setpalette(entry, value);
    }
    setallpalette(&palette);
  }
  Pause();
}
