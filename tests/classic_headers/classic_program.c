/* The header as an old C program uses it: struct tags and typedef names, far pointers, int
 * arrays and cast point records handed to the polygon calls, the constants as array sizes.
 * Compiled once per C standard, each copy under its own entry name (BRIX_ENTRY). The entry
 * enters graphics as old programs do and returns 0, or the line of the first check that failed.
 * C89 style throughout: declarations first, no // comments. */
#include <graphics.h>

#define CHECK(cond)               \
  do {                            \
    if (!(cond)) return __LINE__; \
  } while (0)

#ifndef randomize
#error "randomize() is missing"
#endif

static int far triangle[] = {1, 1, 6, 1, 1, 6};

int BRIX_ENTRY(void) {
  struct palettetype pal;
  palettetype* defaults;
  struct pointtype corners[3];
  viewporttype vp;
  struct arccoordstype arc_ends;
  char far* message;
  signed char colours[MAXCOLORS + 1];
  int xasp = 0, yasp = 0;
  int gd = DETECT, gm;

  CHECK(sizeof colours == 16);
  CHECK(USER_CHAR_SIZE == 0 && DETECT == 0 && grOk == 0 && WHITE == 15);
  CHECK(sizeof(random(10)) == sizeof(int));

  initgraph(&gd, &gm, "C:\\TC\\BGI");
  CHECK(graphresult() == grOk && gd == VGA && gm == VGAHI);
  CHECK(getmaxx() == 639 && getmaxy() == 479 && getmaxcolor() == WHITE);

  getpalette(&pal);
  CHECK(pal.size == 16 && pal.colors[15] == 15);
  defaults = getdefaultpalette();
  CHECK(defaults->size == 16);
  getviewsettings(&vp);
  CHECK(vp.right == 639 && vp.bottom == 479 && vp.clip == 1);
  getaspectratio(&xasp, &yasp);
  CHECK(xasp == yasp);

  setcolor(LIGHTBLUE);
  setfillstyle(SOLID_FILL, RED);
  fillpoly(3, triangle);
  CHECK(getpixel(6, 1) == LIGHTBLUE && getpixel(2, 2) == RED && getpixel(6, 6) == BLACK);

  corners[0].x = 8;
  corners[0].y = 8;
  corners[1].x = 14;
  corners[1].y = 8;
  corners[2].x = 8;
  corners[2].y = 14;
  drawpoly(3, (int*)corners);
  CHECK(getpixel(14, 8) == LIGHTBLUE && getpixel(8, 14) == LIGHTBLUE && getpixel(9, 9) == 0);

  arc(8, 8, 0, 90, 4);
  getarccoords(&arc_ends);
  CHECK(arc_ends.x == 8 && arc_ends.xstart == 12 && arc_ends.yend == 4);

  message = grapherrormsg(graphresult());
  CHECK(message != 0 && message[0] != 0);
  closegraph();
  return 0;
}
