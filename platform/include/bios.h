/* The keyboard BIOS as old programs call it, through the same keyboard interrupt (16h) that
   int86 answers (dos.h), so keys, scan codes and the end of scripted input behave the same. */
#ifndef BRIX_BIOS_H
#define BRIX_BIOS_H

#include <brix_compat.h>
#include <brix_console.h>

#ifdef __cplusplus
extern "C" {
#endif

/* cmd 0 (or 10h): waits for a key and returns its scan code in the high byte and its character
   in the low byte; 1 (11h): that word of the key waiting, left waiting, or 0 when none waits;
   2 (12h): the shift flags (01h right Shift, 02h left Shift, 04h Ctrl, 08h Alt, 10h Scroll
   Lock, 20h Num Lock, 40h Caps Lock, 80h Insert). Any other cmd returns 0. */
int bioskey(int cmd);
/* The same under the other compilers' name, with their command names. */
unsigned _bios_keybrd(unsigned cmd);
#define _KEYBRD_READ 0x00
#define _KEYBRD_READY 0x01
#define _KEYBRD_SHIFTSTATUS 0x02
#define _NKEYBRD_READ 0x10
#define _NKEYBRD_READY 0x11
#define _NKEYBRD_SHIFTSTATUS 0x12

/* cmd 0 (_TIME_GETCLOCK): the timer's ticks since midnight, about 18.2 a second; setting the
   clock (cmd 1) changes nothing and returns 0. _bios_timeofday stores the ticks in *timeval and
   returns 0. */
long biostime(int cmd, long newtime);
unsigned _bios_timeofday(unsigned cmd, long* timeval);
#define _TIME_GETCLOCK 0
#define _TIME_SETCLOCK 1
/* The equipment word of the BIOS data area (a colour screen at 80 columns, a mouse port) and
   the kilobytes of memory below 640 K (640). */
int biosequip(void);
unsigned _bios_equiplist(void);
int biosmemory(void);
unsigned _bios_memsize(void);

#ifdef __cplusplus
}
#endif

#endif
