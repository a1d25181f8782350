/* Rings in fifteen colours set turning by the palette alone: the pixels never change. At every
 * vertical retrace (port 3DAh of dos.h) the colours move one step, written straight into the
 * DAC through ports 3C8h and 3C9h, as programs of this interface animated their palettes. Any
 * key ends it. */
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <stdio.h>

#define RINGS 15

/* A colour wheel of fifteen 6-bit colours: red to yellow, green, cyan, blue, magenta and back. */
static const unsigned char wheel[RINGS][3] = {{63, 0, 0},  {63, 25, 0}, {63, 50, 0}, {50, 63, 0},
                                              {25, 63, 0}, {0, 63, 0},  {0, 63, 25}, {0, 63, 50},
                                              {0, 50, 63}, {0, 25, 63}, {0, 0, 63},  {25, 0, 63},
                                              {50, 0, 63}, {63, 0, 50}, {63, 0, 25}};

static void wait_for_retrace(void) {
  while (inportb(0x3DA) & 8) {
  }
  while (!(inportb(0x3DA) & 8)) {
  }
}

/* Colour i (1-15) takes the wheel's colour (i - 1 + turn) mod 15. */
static void set_wheel(int turn) {
  int i, c;
  outportb(0x3C8, 1);
  for (i = 0; i < RINGS; ++i)
    for (c = 0; c < 3; ++c) outportb(0x3C9, wheel[(i + turn) % RINGS][c]);
}

int main(void) {
  int gd = DETECT, gm, ring, turn = 0;
  initgraph(&gd, &gm, "");
  if (graphresult() != grOk) {
    printf("Graphics error: %s\n", grapherrormsg(graphresult()));
    return 1;
  }
  for (ring = 1; ring <= RINGS; ++ring) {
    setpalette(ring, ring); /* colour i shows DAC register i, as the animation needs */
    setcolor(ring);
    setfillstyle(SOLID_FILL, ring);
    fillellipse(getmaxx() / 2, getmaxy() / 2, 16 * (RINGS + 1 - ring), 16 * (RINGS + 1 - ring));
  }
  set_wheel(0);
  while (!kbhit()) {
    wait_for_retrace();
    set_wheel(++turn);
  }
  getch();
  closegraph();
  printf("%d turns\n", turn);
  return 0;
}
