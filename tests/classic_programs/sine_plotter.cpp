// PLOT.CPP -- graphs of sin x and cos x from -2 pi to 2 pi, with axes, grid and legend.
#include <conio.h>
#include <graphics.h>
#include <math.h>
#include <stdio.h>
#include <iostream>

// Plots functions on a labelled grid, turning mathematical coordinates into pixels with one origin
// and one scale per axis. Grid, labels and curves all go through px and py, so they stay aligned
// if the origin or scale changes. Both round to the nearest pixel with floor, since a plain cast
// would round negative values towards zero. py subtracts because screen y grows downwards: with
// 150 pixels per unit, y = 1 lies 150 pixels above the origin.
class Plotter {
  int ox, oy;     // screen position of the origin
  double sx, sy;  // pixels per unit
 public:
  Plotter(int originx, int originy, double scalex, double scaley)
      : ox(originx), oy(originy), sx(scalex), sy(scaley) {}

  int px(double x) const { return ox + (int)floor(x * sx + 0.5); }
  int py(double y) const { return oy - (int)floor(y * sy + 0.5); }

  void axes(double xmin, double xmax, double ymin, double ymax) const {
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    setcolor(DARKGRAY);
    // ceil starts the grid on a whole unit: -6.28 gives lines from -6 to 6.
    for (double x = ceil(xmin); x <= xmax; x += 1.0) line(px(x), py(ymin), px(x), py(ymax));
    // Doubling before ceil and halving after starts on a multiple of 0.5. Such steps are exact in
    // binary, so the line at 1.5 is not lost to rounding.
    for (double y = ceil(ymin * 2) / 2; y <= ymax; y += 0.5) line(px(xmin), py(y), px(xmax), py(y));

    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setcolor(WHITE);
    line(px(xmin), oy, px(xmax), oy);
    line(ox, py(ymin), ox, py(ymax));

    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    char label[10];
    for (int k = -2; k <= 2; k++) {
      if (k == 0) continue;
      // Keeps the labels at one pi from reading 1pi and -1pi.
      if (k == 1 || k == -1)
        sprintf(label, "%spi", k < 0 ? "-" : "");
      else
        sprintf(label, "%dpi", k);
      line(px(k * M_PI), oy - 3, px(k * M_PI), oy + 3);
      outtextxy(px(k * M_PI), oy + 5, label);
    }
    settextjustify(RIGHT_TEXT, CENTER_TEXT);
    outtextxy(ox - 5, py(1.0), "1");
    outtextxy(ox - 5, py(-1.0), "-1");
  }

  // draws f with lineto; returns the number of segments
  int curve(double (*f)(double), double xmin, double xmax, int color, int& points) const {
    setcolor(color);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    // lineto draws from the current position, so the pen is first put on the start of the curve.
    moveto(px(xmin), py(f(xmin)));
    int n = 0;
    for (double x = xmin; x <= xmax; x += 0.02) {
      lineto(px(x), py(f(x)));
      n++;
    }
    // Adds to the caller's count, so main gets the sum for both curves.
    points += n;
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    return n;
  }
};

int main() {
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "");
  if (graphresult() != grOk) {
    std::cout << "graphics failed" << std::endl;
    return 1;
  }

  // The width less 40 pixels is shared out over 4 pi units, which leaves about 20 pixels free on
  // either side.
  Plotter p(getmaxx() / 2, getmaxy() / 2, (getmaxx() - 40) / (4 * M_PI), 150.0);
  p.axes(-2 * M_PI, 2 * M_PI, -1.5, 1.5);

  int points = 0;
  p.curve(sin, -2 * M_PI, 2 * M_PI, LIGHTRED, points);
  p.curve(cos, -2 * M_PI, 2 * M_PI, LIGHTGREEN, points);

  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  setcolor(LIGHTRED);
  outtextxy(20, 10, "y = sin x");
  setcolor(LIGHTGREEN);
  outtextxy(20, 10 + textheight("y"), "y = cos x");

  getch();
  closegraph();
  std::cout << "Plotted " << points << " points" << std::endl;
  return 0;
}
