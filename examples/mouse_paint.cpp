// Paint: the left mouse button draws in the chosen colour, the right one clears the canvas,
// the colour boxes along the top choose the colour (so do the keys 1-8), ESC ends. The mouse
// comes through interrupt 33h, as programs of this interface reached it; without one (in a
// terminal, headless) the arrow keys move the brush and the space bar paints.
#include <conio.h>
#include <dos.h>
#include <graphics.h>

#include <cstdio>

namespace {

const int kColours[8] = {WHITE,     LIGHTRED,  YELLOW,       LIGHTGREEN,
                         LIGHTCYAN, LIGHTBLUE, LIGHTMAGENTA, BROWN};
const int kBox = 30, kTop = 40, kBrush = 3, kKeyStep = 8;

union REGS mouse(int function, int cx = 0, int dx = 0) {
  union REGS r;
  r.x.ax = static_cast<unsigned short>(function);
  r.x.cx = static_cast<unsigned short>(cx);
  r.x.dx = static_cast<unsigned short>(dx);
  int86(0x33, &r, &r);
  return r;
}

void draw_boxes(int chosen) {
  for (int i = 0; i < 8; ++i) {
    setfillstyle(SOLID_FILL, kColours[i]);
    bar(i * kBox + 2, 2, (i + 1) * kBox - 2, kBox - 2);
    setcolor(i == chosen ? WHITE : DARKGRAY);
    rectangle(i * kBox, 0, (i + 1) * kBox - 1, kBox - 1);
  }
}

void clear_canvas() {
  setfillstyle(SOLID_FILL, BLACK);
  bar(0, kTop, getmaxx(), getmaxy());
}

void paint(int x, int y, int colour) {
  if (y - kBrush < kTop) return;
  setcolor(colour);
  setfillstyle(SOLID_FILL, colour);
  fillellipse(x, y, kBrush, kBrush);
}

}  // namespace

int main() {
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "");
  if (graphresult() != grOk) {
    std::printf("Graphics error: %s\n", grapherrormsg(graphresult()));
    return 1;
  }
  const bool has_mouse = mouse(0x00).x.ax == 0xFFFF;
  int chosen = 0, x = getmaxx() / 2, y = getmaxy() / 2;
  draw_boxes(chosen);
  setcolor(LIGHTGRAY);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  outtextxy(8 * kBox + 10, 12,
            has_mouse ? "Left button paints, right clears, ESC ends"
                      : "No mouse: arrows move, space paints, ESC ends");
  if (has_mouse) mouse(0x01);
  for (;;) {
    if (has_mouse) {
      const union REGS r = mouse(0x03);
      x = r.x.cx;
      y = r.x.dx;
      if ((r.x.bx & 1) && y < kBox && x < 8 * kBox) {
        chosen = x / kBox;
        draw_boxes(chosen);
      } else if (r.x.bx & 1) {
        mouse(0x02);  // the pointer off while drawing under it, as the PC needed
        paint(x, y, kColours[chosen]);
        mouse(0x01);
      } else if (r.x.bx & 2) {
        clear_canvas();
      }
    }
    if (kbhit()) {
      const int key = getch();
      if (key == 27) break;
      if (key >= '1' && key <= '8') {
        chosen = key - '1';
        draw_boxes(chosen);
      } else if (key == ' ') {
        paint(x, y, kColours[chosen]);
      } else if (key == 0) {
        const int scan = getch();
        if (scan == 72) y -= kKeyStep;
        if (scan == 80) y += kKeyStep;
        if (scan == 75) x -= kKeyStep;
        if (scan == 77) x += kKeyStep;
      }
    }
    delay(10);
  }
  if (has_mouse) mouse(0x02);
  closegraph();
  return 0;
}
