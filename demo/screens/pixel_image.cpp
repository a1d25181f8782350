// Pixel screens: random pixels put and taken back, and a saucer flying over a star field.
#include <cstdlib>

#include <conio.h>
#include "demo/shell/demo.h"
#include "platform/runtime/dosrt.h"

void PutPixelDemo() {
  const unsigned seed = 1958;
  viewporttype vp;

  MainWindow("  取  点  ／  画  点  演  示");
  getviewsettings(&vp);
  const int16_t h = static_cast<int16_t>(vp.bottom - vp.top);
  const int16_t w = static_cast<int16_t>(vp.right - vp.left);

  dosrt::srand(seed);
  for (int16_t i = 0; i < 5000; ++i) {
    const int16_t x = static_cast<int16_t>(1 + dosrt::random(w - 1));
    const int16_t y = static_cast<int16_t>(1 + dosrt::random(h - 1));
    const int16_t color = static_cast<int16_t>(dosrt::random(MaxColors));
    putpixel(x, y, color);
  }

  // The same sequence again visits the same points with the same colours; the colour is drawn
  // on every visit so both loops consume the generator alike.
  dosrt::srand(seed);
  for (int16_t i = 0; i < 5000; ++i) {
    const int16_t x = static_cast<int16_t>(1 + dosrt::random(w - 1));
    const int16_t y = static_cast<int16_t>(1 + dosrt::random(h - 1));
    const int16_t color = static_cast<int16_t>(getpixel(x, y));
    if (dosrt::random(MaxColors) == color) putpixel(x, y, 0);
  }
  Pause();
}

namespace {

// One random step of the saucer: 0 .. range - 1, negative for 2, 3, 6, 7, 10, 11, ...
int16_t SaucerStep(int16_t range) {
  int16_t step = static_cast<int16_t>(dosrt::random(range));
  if ((step / 2) % 2 != 0) step = static_cast<int16_t>(-step);
  return step;
}

}  // namespace

void PutImageDemo() {
  static const int16_t r = 20;
  static const int16_t StartX = 100;
  static const int16_t StartY = 50;
  viewporttype vp;

  MainWindow("   取  ／  画  映  象  图");
  getviewsettings(&vp);
  setfillstyle(1, getmaxcolor());

  fillellipse(StartX, StartY, r, r / 3 + 2);
  ellipse(StartX, StartY - 4, 190, 357, r, r / 3);
  line(StartX + 7, StartY - 6, StartX + 10, StartY - 12);
  circle(StartX + 10, StartY - 12, 2);
  line(StartX - 7, StartY - 6, StartX - 10, StartY - 12);
  circle(StartX - 10, StartY - 12, 2);

  const int16_t ulx = static_cast<int16_t>(StartX - (r + 1));
  const int16_t uly = static_cast<int16_t>(StartY - 14);
  const int16_t lrx = static_cast<int16_t>(StartX + r + 1);
  const int16_t lry = static_cast<int16_t>(StartY + r / 3 + 3);
  const int16_t width = static_cast<int16_t>(lrx - ulx + 1);
  const int16_t height = static_cast<int16_t>(lry - uly + 1);

  const unsigned size = imagesize(ulx, uly, lrx, lry);
  // Without the buffer there is nothing to capture or fly: the screen goes straight to its
  // prompt. imagesize gives 0 when it cannot size the image.
  void* Saucer = size != 0 ? std::malloc(size) : nullptr;
  if (Saucer != nullptr) {
    getimage(ulx, uly, lrx, lry, Saucer);
    putimage(ulx, uly, Saucer, 1);

    for (int16_t i = 0; i < 1000; ++i) {
      const int16_t sx = static_cast<int16_t>(dosrt::random(MaxX));
      const int16_t sy = static_cast<int16_t>(dosrt::random(MaxY));
      const int16_t color = static_cast<int16_t>(dosrt::random(MaxColors - 1) + 1);
      putpixel(sx, sy, color);
    }

    int16_t x = static_cast<int16_t>(MaxX / 2);
    int16_t y = static_cast<int16_t>(MaxY / 2);
    const unsigned PauseTime = 70;
    while (!kbhit()) {
      // Exclusive-or twice: shown, then removed with the stars under it restored.
      putimage(x, y, Saucer, 1);
      delay(PauseTime);
      putimage(x, y, Saucer, 1);

      x = static_cast<int16_t>(x + SaucerStep(2 * r));
      y = static_cast<int16_t>(y + SaucerStep(r));

      if (vp.left + x + width - 1 > vp.right) {
        x = static_cast<int16_t>(vp.right - vp.left - width + 1);
      } else if (x < 0) {
        x = 0;
      }
      if (vp.top + y + height - 1 > vp.bottom) {
        y = static_cast<int16_t>(vp.bottom - vp.top - height + 1);
      } else if (y < 0) {
        y = 0;
      }
    }
    std::free(Saucer);
  }
  Pause();
}
