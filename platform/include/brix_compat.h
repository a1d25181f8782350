/* What programs of the old platform expect of their compiler and C library, in C and in C++.
   graphics.h, conio.h and dos.h include it; so may a program.

   - The pointer words of 16-bit compilers (far, near, huge, their underscored forms, cdecl)
     expand to nothing: every pointer is a plain pointer.
   - random(n) is rand() scaled to 0 .. n - 1, as (rand() x n) / (RAND_MAX + 1); random(0) is 0.
     randomize() seeds rand() from the clock. rand(), srand() and RAND_MAX stay the C library's,
     so srand() also fixes the numbers random(n) gives, as it did on the old platform.
   - itoa, ltoa, ultoa, strupr and strlwr of the old C library.

   <stdlib.h> comes first, so that its declaration of POSIX random(void) stays as it is, and the
   order in which a program includes it and this header does not matter. In C, random is then a
   macro taking one argument (POSIX random() is out of reach there); in C++ it is an overload
   beside POSIX random(). A program's own definition of any of these functions takes the place of
   the library's. */
#ifndef BRIX_COMPAT_H
#define BRIX_COMPAT_H

#include <stdlib.h>

#ifndef far
#define far
#endif
#ifndef near
#define near
#endif
#ifndef huge
#define huge
#endif
#define _far
#define __far
#define _near
#define __near
#define _huge
#define __huge
#ifndef cdecl
#define cdecl
#endif
#define _cdecl

#ifdef __cplusplus
extern "C" {
#endif

/* 0 .. n - 1 from rand(), for n > 0; 0 for n = 0. */
int brix_random(int n);
/* Seeds rand() from the clock. */
void randomize(void);

/* value written in radix 2-36 into string, which must hold every digit and the terminator (at
   most 33 bytes for itoa, 65 for ltoa and ultoa); a minus sign only in radix 10. An invalid
   radix gives an empty string; a null string is left alone. Returns string. */
char* itoa(int value, char* string, int radix);
char* ltoa(long value, char* string, int radix);
char* ultoa(unsigned long value, char* string, int radix);
/* Turns the letters a-z of s into capitals (strupr) or small letters (strlwr) in place;
   returns s (a null s is left alone). */
char* strupr(char* s);
char* strlwr(char* s);

#ifdef __cplusplus
}

/* A program may define its own random(int) instead: it takes the place of this one. */
int random(int n);
#else
#define random(n) brix_random(n)
#endif

#endif
