// The text screens: every character of each font, then each font in both directions,
// at four sizes and at a user-defined scale.
#include <cstdint>
#include <cstdio>

#include "demo/shell/demo.h"

namespace {

// Character sizes of TextDump per font, for screens below 200 lines and for the others.
constexpr int16_t CGASizes[5] = {1, 3, 7, 3, 3};
constexpr int16_t NormSizes[5] = {1, 4, 7, 4, 4};

}  // namespace

void TextDump() {
  viewporttype vp;
  char buffer[80];

  for (int16_t font = 0; font < 5; ++font) {
    std::snprintf(buffer, sizeof buffer, "%s 字 符 集", Fonts[font]);
    MainWindow(buffer);

    getviewsettings(&vp);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    moveto(2, 3);

    buffer[1] = 0;

    // The wrap margin is the width of "H" in the frame's font, whatever font follows.
    const int16_t wwidth = vp.right - vp.left;
    const int16_t lwidth = textwidth("H");

    int16_t first = 33;
    int16_t last = 126;
    if (font == 0) {
      changetextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
      first = 0;
      last = 255;
    } else {
      const int16_t size = MaxY < 200 ? CGASizes[font] : NormSizes[font];
      changetextstyle(font, HORIZ_DIR, size);
    }

    for (int16_t ch = first; ch <= last; ++ch) {
      buffer[0] = static_cast<char>(ch);
      outtext(buffer);
      if (getx() + lwidth > wwidth) moveto(2, gety() + textheight("H") + 3);
    }

    Pause();
  }
}

void TextDemo() {
  const int16_t charsize[5] = {1, 3, 7, 3, 4};
  viewporttype vp;
  char buffer[80];

  for (int16_t font = 0; font < 5; ++font) {
    std::snprintf(buffer, sizeof buffer, "%s 演 示", Fonts[font]);
    MainWindow(buffer);

    getviewsettings(&vp);

    // As in LineStyleDemo, the viewport's screen bottom is used as a relative y.
    changetextstyle(font, VERT_DIR, charsize[font]);
    settextjustify(CENTER_TEXT, BOTTOM_TEXT);
    const int16_t mheight = textheight("M");
    const int16_t mwidth = textwidth("M");
    if (font == 0) {
      outtextxy(2 * mwidth, vp.bottom - 2 * mheight - 10, "垂直方向─→");
    } else {
      outtextxy(2 * mwidth, vp.bottom - 2 * mheight, "Vertical");
    }

    changetextstyle(font, HORIZ_DIR, charsize[font]);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    if (font == 0) {
      outtextxy(2 * textwidth("M"), 2, "水平方向─→");
    } else {
      outtextxy(2 * textwidth("M"), 2, "Horizontal");
    }

    settextjustify(CENTER_TEXT, CENTER_TEXT);
    const int16_t x = (vp.right - vp.left) / 2;
    int16_t y = textheight("H");
    int16_t h = 0;
    // The small font is unreadable below size 4, so it shows 4 to 7.
    for (int16_t i = 1; i < 5; ++i) {
      const int16_t size = font == 2 ? i + 3 : i;
      changetextstyle(font, HORIZ_DIR, size);
      h = textheight("H");
      y = y + h;
      std::snprintf(buffer, sizeof buffer, "Size %d", size);
      outtextxy(x, y, buffer);
    }

    if (font != 0) {
      y = y + h / 2;
      settextjustify(CENTER_TEXT, TOP_TEXT);
      setusercharsize(5, 6, 3, 2);
      changetextstyle(font, HORIZ_DIR, USER_CHAR_SIZE);
      outtextxy((vp.right - vp.left) / 2, y, "User Defined Size");
    }

    Pause();
  }
}
