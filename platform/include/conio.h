/* The console of the old platform: keys, and text output with colours in a text window.

   Text goes to the 80 x 25 text screen in text mode (before initgraph, after restorecrtmode and
   after closegraph); there it is also copied to standard output: on a terminal drawn in place,
   with cursor moves and colours, else as the bytes the program wrote. While in graphics it is
   drawn onto the graphics screen instead, in 8 x 8 cells (80 x 60 of them at 640 x 480) at the
   text cursor, in the colours 0-15 of the attribute, whatever the viewport, as the PC's BIOS drew
   it. Entering graphics or text mode homes the cursor and makes the window the whole screen.

   Coordinates are 1-based and relative to the text window; calls outside it are ignored. The
   cursor and wherex/wherey follow what the console calls wrote (printf moves the terminal's
   cursor but not the console's). Blinking text shows steady in the window. */
#ifndef BRIX_CONIO_H
#define BRIX_CONIO_H

#include <brix_colors.h>
#include <brix_compat.h>
#include <brix_console.h>

/* Added to a text colour: blinking characters. */
#define BLINK 128

enum text_modes { LASTMODE = -1, BW40 = 0, C40 = 1, BW80 = 2, C80 = 3, MONO = 7, C4350 = 64 };

/* Cursor shapes for _setcursortype. */
#define _NOCURSOR 0
#define _SOLIDCURSOR 1
#define _NORMALCURSOR 2

struct text_info {
  unsigned char winleft, wintop, winright, winbottom; /* the window, 1-based screen cells */
  unsigned char attribute, normattr;
  unsigned char currmode;
  unsigned char screenheight, screenwidth;
  unsigned char curx, cury; /* the cursor, 1-based in the window */
};

#ifdef __cplusplus
extern "C" {
#endif

/* getch that also writes the key at the cursor (not the 0 of an extended key). */
int getche(void);
/* Pushes one key code back for the next getch or kbhit; EOF (and nothing kept) if one is
   already waiting there or ch is EOF, else ch. */
int ungetch(int ch);

/* Writes one character at the cursor in the current attribute: BEL sounds nothing, BS steps
   back, CR returns to the window's left edge, LF moves down one row in the same column; text
   wraps at the window's right edge and the window scrolls up past its bottom. Returns ch. */
int putch(int ch);
/* Writes a string as putch does; returns its last character (0 for an empty one, EOF for a null
   pointer). */
int cputs(const char* str);
/* printf onto the console; returns the number of characters (EOF for a null format). */
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
/* Reads a line with echo: str[0] holds the most characters to take, str[1] receives how many
   came, the text (with a terminator) starts at str[2], which is returned. Backspace erases;
   Enter or ESC ends the line (ESC also at the end of scripted input). Null str: NULL. */
char* cgets(char* str);
/* Reads a line as cgets does (up to 255 characters) and scans it as sscanf does. */
int cscanf(const char* format, ...) __attribute__((format(scanf, 1, 2)));

/* Blanks the window in the current background colour and homes the cursor. */
void clrscr(void);
/* Blanks from the cursor to the window's right edge; the cursor stays. */
void clreol(void);
/* Removes the cursor's row from the window, moving the rows below up (delline), or inserts a
   blank row there, moving the rows below down (insline). */
void delline(void);
void insline(void);
/* Moves the cursor to column x, row y of the window (ignored outside it). */
void gotoxy(int x, int y);
/* The cursor's column and row in the window. */
int wherex(void);
int wherey(void);
/* Makes the screen cells left..right, top..bottom (1-based) the text window and homes the
   cursor there; ignored unless they lie on the screen in order. */
void window(int left, int top, int right, int bottom);

/* Foreground colour 0-15 (plus BLINK) of later text. */
void textcolor(int newcolor);
/* Background colour 0-7 of later text (higher numbers lose their bright bit). */
void textbackground(int newcolor);
/* The whole attribute: foreground in bits 0-3, background in 4-6, blink in 7. */
void textattr(int newattr);
/* Bright foreground on (highvideo) or off (lowvideo); normvideo: light grey on black again. */
void highvideo(void);
void lowvideo(void);
void normvideo(void);
/* Any text mode: the window becomes the whole 80 x 25 screen, the attribute light grey on
   black, and the screen is cleared; the screen keeps its size. */
void textmode(int newmode);
/* The window, attributes, mode, screen size and cursor; a null pointer is ignored. */
void gettextinfo(struct text_info* r);
/* Hides (_NOCURSOR) or shows the text screen's cursor. */
void _setcursortype(int cur_t);

/* Screen blocks, in screen cells (1-based, whatever the window), two bytes a cell: the
   character, then its attribute, row after row. Each returns 1, or 0 (and does nothing) unless
   the rectangle lies on the screen with left <= right and top <= bottom, or for a null buffer.
   gettext copies the block into destin (in graphics, where the screen keeps no characters, as
   blanks in light grey on black); puttext writes source onto the screen; movetext copies the
   block to the cells at destleft, desttop, which may overlap it. In C, gettext is a macro for
   brix_gettext, so that the C library's gettext of <libintl.h> keeps its own name. */
int brix_gettext(int left, int top, int right, int bottom, void* destin);
int puttext(int left, int top, int right, int bottom, void* source);
int movetext(int left, int top, int right, int bottom, int destleft, int desttop);

/* printf to standard output and, while graphics is left for text mode, onto the text screen;
   never onto the graphics screen, where the C library's printf draws. */
int console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

#ifdef __cplusplus
}
/* C++: an overload beside <libintl.h>'s gettext(const char*), in either order of includes. */
inline int gettext(int left, int top, int right, int bottom, void* destin) {
  return brix_gettext(left, top, right, bottom, destin);
}
#else
#define gettext brix_gettext
#endif

#endif
