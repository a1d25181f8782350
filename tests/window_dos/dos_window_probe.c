/* dos.h in the window: prints "ready", then every change of the mouse's position and buttons
 * (interrupt 33h) and every scan code its keyboard handler sees (interrupt 9, port 60h), until
 * the ESC key's break code. */
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <stdio.h>

static volatile unsigned char codes[256];
static volatile int code_count = 0;

static void interrupt keyboard(void) {
  if (code_count < 256) codes[code_count++] = inportb(0x60);
}

int main(void) {
  int gd = DETECT, gm, shown = 0, last_x = -1, last_y = -1, last_b = -1, done = 0;
  union REGS r;
  void interrupt (*old)(void);
  initgraph(&gd, &gm, "");
  if (graphresult() != grOk) return 2;
  r.x.ax = 0;
  int86(0x33, &r, &r);
  printf("mouse %04x %d\n", r.x.ax, r.x.bx);
  old = getvect(9);
  setvect(9, keyboard);
  printf("ready\n");
  fflush(stdout);
  while (!done) {
    r.x.ax = 3;
    int86(0x33, &r, &r);
    if (r.x.cx != last_x || r.x.dx != last_y || r.x.bx != last_b) {
      last_x = r.x.cx;
      last_y = r.x.dx;
      last_b = r.x.bx;
      printf("at %d %d buttons %d\n", last_x, last_y, last_b);
    }
    delay(10);
    while (shown < code_count) {
      printf("scan %02x\n", codes[shown]);
      if (codes[shown] == 0x81) done = 1;
      ++shown;
    }
    fflush(stdout);
  }
  setvect(9, old);
  closegraph();
  return 0;
}
