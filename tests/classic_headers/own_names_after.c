/* The same names in the usual order: the classic headers first, then <math.h> and <string.h>.
 * The program's globals keep their names, and a call still reaches the C library's function of
 * that name. Compiled with the build and run by the header test. */
#include <conio.h>
#include <graphics.h>
#include <math.h>
#include <string.h>

int x0, y0, x1, y1, yn, j0, j1, jn, index, rindex;

int own_names_after_program(void) {
  char word[] = "abca";
  x1 = 3;
  y1 = 4;
  index = (int)sqrt((double)(x1 * x1 + y1 * y1));
  /* 5000, then Bessel Y1(1) = -0.78121 as 781, then 3 for the last 'a' of "abca" */
  return index * 1000 + (int)(y1(1.0) * -1000.0) + (int)(rindex(word, 'a') - word) + x0 + y0 + yn +
         j0 + j1 + jn;
}
