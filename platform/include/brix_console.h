/* The three console calls every program of this interface expects, whether it includes
   graphics.h, conio.h or dos.h: each of them declares them, identically. */
#ifndef BRIX_CONSOLE_H
#define BRIX_CONSOLE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Waits for one key code without echo; an extended key gives 0, then its scan code. Shows the
   frame first. */
int getch(void);
/* Non-zero while a key code is waiting; never consumes it. */
int kbhit(void);
/* Waits the given milliseconds, showing the frame and keeping the display responsive. */
void delay(unsigned milliseconds);

#ifdef __cplusplus
}
#endif

#endif
