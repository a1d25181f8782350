/* The leniency programs written for the old DOS compilers need, shared by the classic headers
 * (graphics.h, conio.h, dos.h): the pointer-size words and the old C library's random(n) and
 * randomize(). Valid C from C89 on and C++. */
#ifndef BRIX_COMPAT_H
#define BRIX_COMPAT_H

/* Real-mode pointer sizes mean nothing in a flat address space: the words vanish. */
#ifndef far
#define far
#endif
#ifndef near
#define near
#endif
#ifndef huge
#define huge
#endif

/* Before the random() glue below, so the C library's own declaration of random() stays as it
 * is. */
#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

/* random(num): 0 .. num - 1 (0 when num <= 0), from the generator srand() seeds. */
int brix_random(int num);
/* randomize(): seeds that generator from the clock. */
void brix_randomize(void);

#ifdef __cplusplus
}
/* As the old C++ compilers had them: functions, so qualified names such as ns::random stay. */
inline int random(int num) {
  return brix_random(num);
}
inline void randomize() {
  brix_randomize();
}
#else
/* C has no overloads: the old one-argument random takes the place of POSIX random(void). */
#define random(num) brix_random(num)
#define randomize() brix_randomize()
#endif

#endif
