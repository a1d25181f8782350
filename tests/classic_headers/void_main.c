/* An old program's entry: the compiler may frown on void main, the headers must not. Built,
 * never run. */
#include <graphics.h>

void main(void) {
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "C:\\TC\\BGI");
  closegraph();
}
