/* The sixteen colours of the PC, shared by graphics.h (drawing colours 0-15 of the default
   palette) and conio.h (text attributes). */
#ifndef BRIX_COLORS_H
#define BRIX_COLORS_H

enum COLORS {
  BLACK,
  BLUE,
  GREEN,
  CYAN,
  RED,
  MAGENTA,
  BROWN,
  LIGHTGRAY,
  DARKGRAY,
  LIGHTBLUE,
  LIGHTGREEN,
  LIGHTCYAN,
  LIGHTRED,
  LIGHTMAGENTA,
  YELLOW,
  WHITE
};

#endif
