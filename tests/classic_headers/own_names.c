/* An old program's own globals and functions under names the C library also declares, with
 * every classic header and the C headers such programs include (<math.h> and <string.h> first,
 * whose declarations of those names come before the classic headers): it must compile, as it
 * did on the old compilers. Compiled with the build; the function is not run. */
#include <math.h>
#include <string.h>

#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>

int x0, y0, x1, y1, yn;
int j0, j1, jn;
int link[4];
int index, rindex;

void pause(void) {
  getch();
}

int own_names_program(void) {
  x1 = 3;
  y1 = 4;
  link[0] = (int)sqrt((double)(x1 * x1 + y1 * y1));
  pause();
  return link[0] + x0 + y0 + yn + j0 + j1 + jn;
}
