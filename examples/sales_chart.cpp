// Sales by quarter: a bar chart in the stroked fonts, with fill patterns, three-dimensional
// bars and a legend box filled by floodfill, as a program of this interface draws one. Any key
// ends it.
#include <conio.h>
#include <graphics.h>

#include <cstdio>

namespace {

const int kSales[4] = {120, 200, 160, 240};  // thousands, one pixel each
const int kPatterns[4] = {SOLID_FILL, HATCH_FILL, SLASH_FILL, XHATCH_FILL};
const int kColours[4] = {LIGHTBLUE, LIGHTRED, LIGHTGREEN, YELLOW};
const int kLeft = 80, kBottom = 400, kBarWidth = 80, kGap = 40, kDepth = 10;

}  // namespace

int main() {
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "C:\\TC\\BGI");
  if (graphresult() != grOk) {
    std::printf("Graphics error: %s\n", grapherrormsg(graphresult()));
    return 1;
  }
  setcolor(WHITE);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
  settextjustify(CENTER_TEXT, TOP_TEXT);
  outtextxy(getmaxx() / 2, 10, "Sales by quarter");

  line(kLeft - 10, kBottom, kLeft + 4 * (kBarWidth + kGap), kBottom);
  line(kLeft - 10, kBottom, kLeft - 10, kBottom - 260);
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
  for (int q = 0; q < 4; ++q) {
    const int x = kLeft + q * (kBarWidth + kGap);
    const int top = kBottom - kSales[q];
    setfillstyle(kPatterns[q], kColours[q]);
    bar3d(x, top, x + kBarWidth, kBottom, kDepth, 1);
    char text[16];
    std::sprintf(text, "Q%d", q + 1);
    outtextxy(x + kBarWidth / 2, kBottom + 8, text);
    std::sprintf(text, "%d", kSales[q]);
    outtextxy(x + kBarWidth / 2, top - 36, text);
  }

  rectangle(520, 420, 630, 470);
  setfillstyle(SOLID_FILL, DARKGRAY);
  floodfill(525, 425, WHITE);
  settextstyle(SMALL_FONT, HORIZ_DIR, 5);
  outtextxy(575, 432, "in thousands");

  getch();
  closegraph();
  return 0;
}
