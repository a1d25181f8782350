/* An old program's entry: the compiler may frown on void main, the headers must not. Built
 * with the build; the install test also builds it with brixcc and runs it. */
#include <graphics.h>

void main(void) {
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "C:\\TC\\BGI");
  closegraph();
}
