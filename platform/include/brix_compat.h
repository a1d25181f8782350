/* The leniency programs written for the old DOS compilers need, shared by the classic headers
 * (graphics.h, conio.h, dos.h); a program may include it too. Valid C from C89 on and C++.
 *
 * - The pointer-size words (far, near, huge, their underscored forms) and cdecl expand to
 *   nothing: every pointer is a plain pointer.
 * - random(num) is rand() scaled to 0 .. num - 1, as (rand() x num) / (RAND_MAX + 1); randomize()
 *   seeds rand() from the clock. rand(), srand() and RAND_MAX stay the C library's, so srand()
 *   also fixes the numbers random(num) gives, as it did on the old platform.
 * - itoa, ltoa, ultoa, strupr, strlwr, strrev and the case-blind comparisons (stricmp, strcmpi,
 *   strnicmp, strncmpi) of the old C library; in C++, gets into a character array.
 * - The M_ constants of the old compilers' <math.h> (M_PI, M_E, M_SQRT2, ...), which the C
 *   library's <math.h> hides under a strict ISO level (-std=c89, -std=c99).
 * - In C, globals and functions of the program named y0, y1, index ... are its own, not clashes
 *   with the C library's functions of those names (see below).
 * - clock() counts the time since the program started, waits included, as on the one-program
 *   machine (the library defines it); CLK_TCK is its ticks a second, a double as it was, so
 *   (end - start) / CLK_TCK is seconds with their fraction.
 *
 * <stdlib.h> comes first, so that its declaration of POSIX random(void) stays as it is and the
 * order in which a program includes it and this header does not matter. A program's own
 * definition of any of these functions takes the place of the library's. */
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

/* Before the random() glue below, so the C library's own declaration of random() stays as it
 * is. */
#include <stdlib.h>

/* The C library defines CLK_TCK in few of its modes, and then as the kernel's tick rate, which
 * is not clock()'s. (<time.h>, which defines CLOCKS_PER_SEC, is left to the program: its time()
 * and clock() would clash with a program's own globals of those names.) */
#undef CLK_TCK
#define CLK_TCK ((double)CLOCKS_PER_SEC)

/* Written digit for digit as the C library's <math.h> writes them, so that the header included
 * after this one repeats the same definitions, which C and C++ allow; the two it lacks last. */
#ifndef M_E
#define M_E 2.7182818284590452354
#endif
#ifndef M_LOG2E
#define M_LOG2E 1.4426950408889634074
#endif
#ifndef M_LOG10E
#define M_LOG10E 0.43429448190325182765
#endif
#ifndef M_LN2
#define M_LN2 0.69314718055994530942
#endif
#ifndef M_LN10
#define M_LN10 2.30258509299404568402
#endif
#ifndef M_PI
#define M_PI 3.14159265358979323846
#endif
#ifndef M_PI_2
#define M_PI_2 1.57079632679489661923
#endif
#ifndef M_PI_4
#define M_PI_4 0.78539816339744830962
#endif
#ifndef M_1_PI
#define M_1_PI 0.31830988618379067154
#endif
#ifndef M_2_PI
#define M_2_PI 0.63661977236758134308
#endif
#ifndef M_2_SQRTPI
#define M_2_SQRTPI 1.12837916709551257390
#endif
#ifndef M_SQRT2
#define M_SQRT2 1.41421356237309504880
#endif
#ifndef M_SQRT1_2
#define M_SQRT1_2 0.70710678118654752440
#endif
#ifndef M_1_SQRTPI
#define M_1_SQRTPI 0.56418958354775628695
#endif
#ifndef M_SQRT_2
#define M_SQRT_2 0.70710678118654752440
#endif

/* In C the C library declares functions under names old programs give their own globals and
 * functions: index and rindex of <string.h>, and the Bessel functions j0, j1, jn, y0, y1, yn of
 * <math.h> (x0, y0, x1, y1 are everyday coordinates). Those headers are left to the program
 * (all their other names, strlen, exp, floor, round ..., would clash with a program's own if
 * this header brought them in), so the names are kept apart in whichever order they come:
 * - the C header came first: its declarations keep the names, and what the program defines
 *   under them afterwards is its own, under other names (the library's function is then out of
 *   the program's reach);
 * - it comes later, or never: only a call, the name followed by "(", is the library's function,
 *   declared under another name, so the program's own globals keep their names.
 * C++ code keeps all these names: its own headers (members named y0, std::variant's index) may
 * use them. */
#ifndef __cplusplus
#ifdef _MATH_H
#define j0 brix_own_j0
#define j1 brix_own_j1
#define jn brix_own_jn
#define y0 brix_own_y0
#define y1 brix_own_y1
#define yn brix_own_yn
#else
#define j0(x) brix_j0(x)
#define j1(x) brix_j1(x)
#define jn(n, x) brix_jn(n, x)
#define y0(x) brix_y0(x)
#define y1(x) brix_y1(x)
#define yn(n, x) brix_yn(n, x)
#endif
#ifdef _STRINGS_H
#define index brix_own_index
#define rindex brix_own_rindex
#else
#define index(s, c) brix_index(s, c)
#define rindex(s, c) brix_rindex(s, c)
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* random(num): 0 .. num - 1 (0 when num <= 0), from the generator srand() seeds. */
int brix_random(int num);
/* randomize(): seeds that generator from the clock. */
void brix_randomize(void);

/* The C library's Bessel functions and index/rindex under the names the calls above take. */
double brix_j0(double x);
double brix_j1(double x);
double brix_jn(int n, double x);
double brix_y0(double x);
double brix_y1(double x);
double brix_yn(int n, double x);
char* brix_index(const char* s, int c);
char* brix_rindex(const char* s, int c);

/* value written in radix 2-36 into string, which must hold every digit and the terminator (at
 * most 33 bytes for itoa, 65 for ltoa and ultoa); a minus sign only in radix 10, other radices
 * write the value's bits. An invalid radix gives an empty string; a null string is left alone.
 * Returns string. */
char* itoa(int value, char* string, int radix);
char* ltoa(long value, char* string, int radix);
char* ultoa(unsigned long value, char* string, int radix);
/* Turns the letters a-z of s into capitals (strupr) or A-Z into small letters (strlwr) in
 * place; returns s (a null s is left alone). */
char* strupr(char* s);
char* strlwr(char* s);
/* Reverses s in place; returns s (a null s is left alone). */
char* strrev(char* s);
/* strcmp and strncmp with the letters A-Z and a-z taken as equal (a null string sorts first).
 * strcmpi and strncmpi are the old compilers' other names for the same calls. */
int stricmp(const char* s1, const char* s2);
int strcmpi(const char* s1, const char* s2);
int strnicmp(const char* s1, const char* s2, size_t maxlen);
int strncmpi(const char* s1, const char* s2, size_t maxlen);
/* Reads a line of standard input into line without its newline, at most size - 1 characters
 * (the rest of a longer line is read and dropped); NULL at the end of input with nothing read. */
char* brix_gets(char* line, size_t size);

#ifdef __cplusplus
}
/* As the old C++ compilers had them: functions, so qualified names such as ns::random stay,
 * and a program's own random(int) or randomize() takes their place. */
int random(int num);
void randomize();
/* gets, which C++ has dropped since C++14, for a character array: its size bounds the line, so
 * it cannot write past the end (a plain pointer, whose room is unknown, does not compile). Under
 * C++98 and C++11 the C library still declares its own gets, which calls then prefer. */
template <size_t N>
inline char* gets(char (&line)[N]) {
  return brix_gets(line, N);
}
#else
/* C has no overloads: the old one-argument random takes the place of POSIX random(void). */
#define random(num) brix_random(num)
#define randomize() brix_randomize()
#endif

#endif
