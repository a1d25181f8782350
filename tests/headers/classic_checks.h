/* Calls of the companion headers as classic programs make them (<math.h> included beside them),
   compiled under every include order and language standard the tests build: 0 when all answer
   as they should. */
#ifndef CLASSIC_CHECKS_H
#define CLASSIC_CHECKS_H

/* As old programs declared handlers for C and C++ alike. */
#ifdef __cplusplus
#define __CPPARGS ...
#else
#define __CPPARGS
#endif

static volatile unsigned char first_scan = 0;

static void interrupt keyboard_handler(__CPPARGS) {
  if (first_scan == 0) first_scan = inportb(0x60);
  outportb(0x20, 0x20);
}

/* A handler that chains to the one it replaced, as the other compilers' programs write it. */
static void interrupt (*replaced_handler)(__CPPARGS);
static int replaced_calls = 0;
static void interrupt replaced(__CPPARGS) {
  replaced_calls++;
}
static void interrupt chaining(__CPPARGS) {
  _chain_intr(replaced_handler);
}

static int ignore_break(void) {
  return 1;
}

/* constant within two roundings of expected (the library's exp and log may be one off). */
static int near_value(double constant, double expected) {
  return fabs(constant - expected) <= 4.5e-16 * fabs(expected);
}

/* The old compilers' M_ constants, whichever way <math.h> and the language level left them. */
static int math_constants_hold(void) {
  const double pi = 4.0 * atan(1.0);
  return near_value(M_E, exp(1.0)) && near_value(M_LOG2E, 1.0 / log(2.0)) &&
         near_value(M_LOG10E, 1.0 / log(10.0)) && near_value(M_LN2, log(2.0)) &&
         near_value(M_LN10, log(10.0)) && near_value(M_PI, pi) && near_value(M_PI_2, pi / 2.0) &&
         near_value(M_PI_4, pi / 4.0) && near_value(M_1_PI, 1.0 / pi) &&
         near_value(M_2_PI, 2.0 / pi) && near_value(M_2_SQRTPI, 2.0 / sqrt(pi)) &&
         near_value(M_1_SQRTPI, 1.0 / sqrt(pi)) && near_value(M_SQRT2, sqrt(2.0)) &&
         near_value(M_SQRT1_2, sqrt(0.5)) && near_value(M_SQRT_2, sqrt(0.5));
}

static int classic_checks(void) {
  void interrupt (*old_keyboard)(__CPPARGS);
  union REGS regs;
  char buffer[40];
  int i;
  unsigned char far* video;
  struct date today;
  struct time now;

  if (!math_constants_hold()) return 13;
  srand(1);
  for (i = 0; i < 200; ++i) {
    const int r = random(7);
    if (r < 0 || r >= 7) return 1;
  }
  randomize();
  if (strcmp(itoa(-42, buffer, 10), "-42") != 0) return 2;
  if (strcmp(strupr(strcpy(buffer, "ab")), "AB") != 0) return 3;
  if (sleep(0) != 0) return 4;
  getdate(&today);
  gettime(&now);
  if (today.da_year < 2000 || now.ti_hour > 23) return 5;
  video = (unsigned char far*)MK_FP(0xA000, 0);
  video[0] = 1;
  if (peekb(0xA000, 0) != 1) return 6;
  textcolor(YELLOW);
  textbackground(BLUE);
  gotoxy(1, 1);
  cprintf("%s", "");
  if (wherex() != 1) return 7;
  old_keyboard = getvect(9);
  setvect(9, keyboard_handler);
  delay(0);
  if (kbhit() == 0) return 8; /* scripted input has ended: a key (ESC) is always there */
  if (getch() != 27) return 9;
  setvect(9, old_keyboard);
  regs.x.ax = 0;
  int86(0x33, &regs, &regs);
  if (regs.x.ax != 0) return 10; /* headless: no mouse */
  regs.h.ah = 0x0F;
  int86(0x10, &regs, &regs);
  if (regs.h.al != 3 || regs.h.ah != 80) return 11;
  _AX = 0;
  geninterrupt(0x33);
  if (_AX != 0) return 17; /* the same answer through Turbo C's pseudo-registers */
  _AH = 0x0F;
  geninterrupt(0x10);
  if (_AL != 3 || _AH != 80) return 18;
  sound(440);
  nosound();
  {
    char far* block = (char far*)farmalloc(64000UL);
    if (block == NULL) return 13;
    setmem(block, 10, 'x');
    movmem(block, block + 10, 10);
    if (block[19] != 'x') return 14;
    farfree(block);
  }
  if (biosmemory() != 640 || bioskey(2) != 0 || biostime(0, 0L) < 0) return 15;
  if (CLK_TCK <= 0.0 || clock() < 0) return 16;
  _dos_setvect(0x60, replaced);
  replaced_handler = _dos_getvect(0x60);
  _dos_setvect(0x61, chaining);
  chaining();
  if (replaced_calls != 1) return 22;
  ctrlbrk(ignore_break);
  if (setcbrk(1) != 1 || getcbrk() != 1 || setcbrk(0) != 0) return 23;
  {
    char cells[4];
    if (gettext(1, 1, 2, 1, cells) != 1 || puttext(1, 1, 2, 1, cells) != 1) return 19;
    if (movetext(1, 1, 2, 1, 3, 1) != 1) return 19;
  }
  return first_scan == 0x01 ? 0 : 12; /* no key was typed: the end of input's ESC went down */
}

#endif
