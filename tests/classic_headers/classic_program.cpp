// The header as a C++ program uses it: record names without struct, the 16-bit overloads,
// point records, random(n) beside qualified names of the same spelling. Compiled once per
// C++ standard (C++98 on), each copy under its own entry name (BRIX_ENTRY). The entry enters
// graphics as old programs do and returns 0, or the line of the first check that failed.
#include <graphics.h>

#include <cstdlib>

#define CHECK(cond) \
  if (!(cond)) return __LINE__

namespace classic {
static int random(int n) {
  return n + 1;
}
}  // namespace classic

extern "C" int BRIX_ENTRY(void);

int BRIX_ENTRY(void) {
  CHECK(classic::random(1) == 2);
  CHECK(sizeof(random(10)) == sizeof(int));

  CHECK(installuserdriver("MYDRV", NULL) == 11);  // NULL picks the int form, as it did
  int16_t gd = DETECT, gm = 0;
  initgraph(&gd, &gm, "");
  CHECK(graphresult() == grOk && gd == VGA && gm == VGAHI);

  palettetype pal;
  getpalette(&pal);
  CHECK(pal.size == 16);
  int16_t xasp = 0, yasp = 0;
  getaspectratio(&xasp, &yasp);
  CHECK(xasp == yasp && xasp > 0);

  setcolor(YELLOW);
  setfillstyle(SOLID_FILL, GREEN);
  const int16_t triangle16[] = {1, 1, 6, 1, 1, 6};
  fillpoly(3, triangle16);
  CHECK(getpixel(6, 1) == YELLOW && getpixel(2, 2) == GREEN && getpixel(6, 6) == BLACK);

  const pointtype corners[] = {{8, 8}, {14, 8}, {8, 14}};
  drawpoly(3, corners);
  CHECK(getpixel(14, 8) == YELLOW && getpixel(8, 14) == YELLOW && getpixel(9, 9) == 0);
  const int square[] = {10, 1, 14, 1, 14, 5, 10, 5};
  fillpoly(4, square);
  CHECK(getpixel(12, 3) == GREEN);
  closegraph();
  return 0;
}
