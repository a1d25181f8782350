// BOUNCE.CPP -- balls bouncing in a box, drawn flicker-free on two pages.
// Any key ends it.
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <stdlib.h>
#include <iostream>

// Moves six balls inside a box and redraws the whole scene each frame, alternating between two
// graphics pages. Each frame is completed on the active page before setvisualpage shows it, and
// then the page number flips.
struct Box {
  int left, top, right, bottom;
};

class Ball {
  int x, y, dx, dy, r, color;

 public:
  // Leaves the fields unset so that an array can be declared; main assigns every element before
  // use.
  Ball() {}
  Ball(int x0, int y0, int dx0, int dy0, int radius, int c)
      : x(x0), y(y0), dx(dx0), dy(dy0), r(radius), color(c) {}

  void move(const Box& b) {
    x += dx;
    y += dy;
    if (x - r < b.left || x + r > b.right) {
      dx = -dx;
      // Undoes the step and takes one inward. With left 10, radius 12 and dx -3, x goes from 24 to
      // 21, touches, and ends at 27.
      x += 2 * dx;
    }
    if (y - r < b.top || y + r > b.bottom) {
      dy = -dy;
      y += 2 * dy;
    }
  }
  void draw() const {
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, color);
    fillellipse(x, y, r, r);
  }
};

int main() {
  int gdriver = DETECT, gmode;
  initgraph(&gdriver, &gmode, "c:\\borlandc\\bgi");
  int err = graphresult();
  if (err != grOk) {
    std::cout << "Graphics error: " << grapherrormsg(err) << std::endl;
    return 1;
  }

  Box box = {10, 30, getmaxx() - 10, getmaxy() - 10};
  const int N = 6;
  Ball balls[N];
  for (int i = 0; i < N; i++)
    balls[i] = Ball(100 + i * 80, 100 + i * 40, 3 + i % 3, 2 + i % 4, 12 + 3 * i, i + 9);

  int page = 0;
  long frames = 0;
  while (!kbhit()) {
    setactivepage(page);
    cleardevice();
    setcolor(LIGHTGRAY);
    rectangle(box.left, box.top, box.right, box.bottom);
    outtextxy(10, 10, "Double-buffered bouncing balls - any key quits");
    for (int i = 0; i < N; i++) {
      balls[i].move(box);
      balls[i].draw();
    }
    setvisualpage(page);
    // Swaps 0 and 1.
    page = 1 - page;
    frames++;
    delay(15);
  }
  getch();
  closegraph();
  std::cout << frames << " frames drawn" << std::endl;
  return 0;
}
