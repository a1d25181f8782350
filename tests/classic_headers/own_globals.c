/* An old program of graphics.h and conio.h alone, whose globals and functions have the names
 * of functions of the C library's <time.h>, <math.h> and <string.h>: the classic headers must
 * not bring those headers in, as the old ones did not. Compiled with the build; the function is not
 * run. */
#include <conio.h>
#include <graphics.h>

int time = 60, clock, round, exp, floor, index, y1;

/* A student's own string length, as the exercises have it. */
int strlen(char* s) {
  int n = 0;
  while (s[n] != 0) n++;
  return n;
}

int own_globals_program(void) {
  return time + clock + round + exp + floor + index + y1;
}
