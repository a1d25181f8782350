/* A program built against an installed libbrix: DETECT, fonts 1 and 10 from wherever the library
 * finds them, a key. Prints graphresult after each font and ends with status 0. */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>

int main(void) {
  int gd = DETECT, gm, triplex, bold;
  initgraph(&gd, &gm, "C:\\TC\\BGI");
  if (graphresult() != grOk) return 2;
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
  triplex = graphresult();
  settextstyle(BOLD_FONT, HORIZ_DIR, 4);
  bold = graphresult();
  outtextxy(10, 10, "Installed");
  printf("fonts %d %d, key %d\n", triplex, bold, getch());
  closegraph();
  return 0;
}
