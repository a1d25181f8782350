/* The DOS and PC services old programs call, answered on this platform.

   Answered for real:
   - delay(ms); sleep(s) is delay(s x 1000), so the frame shows and the window stays responsive
     (a macro, returning 0 as POSIX sleep does).
   - sound(hz) / nosound(): a square wave through the window's audio; silent in the terminal,
     headless, or without an audio device, never an error. Above 20000 Hz: silence.
   - int86 / int86x / intdos / intdosx / intr / bdos:
     0x10 video BIOS: 00h set mode (the text modes 2, 3 and 7 leave graphics as restorecrtmode
       does and clear the text screen; graphics modes are entered with initgraph, so those
       requests are ignored), 01h cursor shape (hidden or shown), 02h/03h cursor position,
       08h the character and attribute at the cursor, 09h/0Ah write a character CX times
       (0Ah in the current attribute), 0Ch/0Dh write and read the pixel at column CX, row DX
       in graphics (screen coordinates whatever the viewport; bit 7 of the colour
       exclusive-ors in the modes of up to 16 colours), 0Eh teletype, 0Fh current mode (3 in text
   mode, 12h in graphics) and columns, 10h palette: 00h one register, 10h/15h one DAC register set
   and read, 12h/17h a block from and to ES:DX (6-bit values; in graphics only), 1Ah display
       combination (a VGA with a colour screen), and everything else, 12h alternate select
       included, from the emulated adapter that adapter detection asks.
     0x16 keyboard BIOS: 00h/10h read a key (AL character, AH scan code), 01h/11h peek (zero flag
       set when none), 02h/12h shift flags, 05h put a key in the buffer.
     0x1A timer: 00h ticks since midnight (18.2 a second), 02h/04h clock time and date in BCD.
     0x21 DOS: 01h/07h/08h read a key, 02h/06h write a character (06h with DL FFh: a key if one
       waits), 09h write a $-ended string, 0Ah read a line into a buffer (both at DS:DX of the
       emulated memory), 0Bh key waiting, 0Ch discard waiting keys first, 2Ah/2Ch date and
       time, 30h version 5.0, 35h a vector (ES:BX 0: handlers are functions here), 4Ch end the
       program with AL as its status.
     0x33 mouse: 00h/21h reset (AX FFFFh and 2 buttons in the window; AX 0, no mouse, in the
       terminal and headless), 01h/02h show/hide the pointer (hidden after a reset, as the
       driver's cursor was), 03h position and buttons, 04h set the position, 05h/06h press and
       release counts with the last place, 07h/08h range, 0Bh motion in mickeys, 24h version;
       others (cursor shapes, event handlers, speeds) change nothing. Positions are frame
       pixels, 0 ... 639 across in 320-pixel-wide modes as the PC's driver counted there; in
       text mode 8 per character cell.
     The carry flag comes back clear; other interrupts leave the registers as they are.
   - geninterrupt(intno) with Turbo C's pseudo-registers (_AX, _AH, _AL, ... _DS, _FLAGS): the
     same services, reading and writing one set of registers those names share.
   - getvect / setvect: a handler set for interrupt 9 (keyboard) is called for every make and
     break code of the keys pressed, with inportb(0x60) giving that code; the handler of 8
     (timer) is called at the PIT's rate (18.2 a second unless channel 0 is set otherwise), and
     the default one calls 1Ch. They run at the program's waits: getch, kbhit, delay, and the
     calls of this header that read the keyboard, the mouse or the clock. Keys reach getch
     whether or not a keyboard handler chains to the old vector, which does nothing. A null
     handler puts the default one back. Once piped or headless standard input has ended, the
     handler (or a program polling port 60h) gets ESC's make and break codes, as getch gets ESC.
   - inportb / outportb and friends: 60h the keyboard's scan codes (polled without a handler,
     each read gives the next), 61h with 42h/43h the speaker's tone (the PIT's channel 2), 40h
     the timer's rate and a running count (latched through 43h), 3C7h-3C9h the DAC palette
     (6-bit values), 3DAh the vertical retrace bit (70 times a second: a program waiting for
     it sleeps until the next, and the frame is shown there); other ports read as FFh and take
     writes silently.
   - getdate / gettime: the local clock (getdate is a macro: POSIX getdate(const char*) is out
     of reach). setdate / settime change nothing.
   - MK_FP gives a pointer into an emulated first megabyte (plus 64 KB), so reads and writes
     through it never fault; peek / poke / peekb / pokeb use the same memory. Its BIOS data
     area holds the keyboard flags (0040:0017), the tick count (0040:006C), the video mode and
     the cursor; they are brought up to date at each peek and MK_FP. Video memory there
     (A000h, B800h) is memory only: nothing written to it is shown. FP_SEG / FP_OFF split such
     pointers; any other pointer gives segment 0 and its low 16 bits.
   Harmless: disable / enable do nothing (the emulated interrupts only come at waits anyway).
   Registers are 16 bits wide, as they were: a word register holding FFFFh reads 65535. */
#ifndef BRIX_DOS_H
#define BRIX_DOS_H

#include <brix_compat.h>
#include <brix_console.h>
#include <time.h>

/* The keywords of interrupt handlers expand to nothing: a handler is a plain function. (An
   identifier of that name in a header included later vanishes too.) */
#define interrupt
#define _interrupt
#define __interrupt

struct WORDREGS {
  unsigned short ax, bx, cx, dx, si, di, cflag, flags;
};
struct BYTEREGS {
  unsigned char al, ah, bl, bh, cl, ch, dl, dh;
};
union REGS {
  struct WORDREGS x;
  struct BYTEREGS h;
};
struct SREGS {
  unsigned short es, cs, ss, ds;
};
struct REGPACK {
  unsigned short r_ax, r_bx, r_cx, r_dx, r_bp, r_si, r_di, r_ds, r_es, r_flags;
};

struct date {
  int da_year; /* e.g. 1994 */
  char da_day; /* 1-31 */
  char da_mon; /* 1-12 */
};
struct time {
  unsigned char ti_min;
  unsigned char ti_hour;
  unsigned char ti_hund; /* hundredths of a second */
  unsigned char ti_sec;
};

#ifdef __cplusplus
extern "C" {
typedef void (*brix_interrupt_handler)(...);
#else
typedef void (*brix_interrupt_handler)();
#endif

/* Calls interrupt intno with the registers of inregs (and segregs); the answer goes to outregs,
   which may be inregs. Returns AX of the answer. */
int int86(int intno, union REGS* inregs, union REGS* outregs);
int int86x(int intno, union REGS* inregs, union REGS* outregs, struct SREGS* segregs);
/* Interrupt 0x21. */
int intdos(union REGS* inregs, union REGS* outregs);
int intdosx(union REGS* inregs, union REGS* outregs, struct SREGS* segregs);
/* Any interrupt with every register packed in one record, answered in place. */
void intr(int intno, struct REGPACK* preg);
/* Interrupt 0x21 function dosfun with DX and AL; returns AX. */
int bdos(int dosfun, unsigned dosdx, unsigned dosal);
/* The segment registers: all 0 on this platform. */
void segread(struct SREGS* segp);

/* Turbo C's pseudo-registers: _AX ... _DL, _SI, _DI, _ES, _DS and _FLAGS name one set of
   registers that a program fills before geninterrupt(intno) and reads after it, as int86x
   fills and reads its records. */
extern union REGS brix_pseudo_regs;
extern struct SREGS brix_pseudo_sregs;
void geninterrupt(int intno);

/* The handler of an interrupt vector: the default one (it does nothing) until setvect. */
brix_interrupt_handler brix_getvect(int interruptno);
void setvect(int interruptno, brix_interrupt_handler isr);
/* Calls the handler a handler chains to (the one getvect gave); a null one is ignored. */
void _chain_intr(brix_interrupt_handler target);
/* The other compilers' names of getvect and setvect. */
#define _dos_getvect getvect
#define _dos_setvect setvect

/* Ctrl-Break: there is no such interrupt here, so ctrlbrk's handler is kept but never called.
   getcbrk says whether DOS would look for Ctrl-Break at every call (0 until setcbrk), setcbrk
   sets that (0 or 1) and returns what it set. */
void ctrlbrk(int (*handler)(void));
int getcbrk(void);
int setcbrk(int cbrkvalue);

unsigned char inportb(int portid);
int inport(int portid); /* the byte at portid, then the one at portid + 1 above it */
void outportb(int portid, unsigned char value);
void outport(int portid, int value); /* low byte to portid, high byte to portid + 1 */
int inp(unsigned portid);
unsigned inpw(unsigned portid);
int outp(unsigned portid, int value);
unsigned outpw(unsigned portid, unsigned value);

/* A pointer to segment:offset of the emulated first megabyte; its segment and offset. */
void* brix_dos_pointer(unsigned segment, unsigned offset);
unsigned brix_dos_segment(const void* pointer);
unsigned brix_dos_offset(const void* pointer);
#define MK_FP(seg, ofs) (brix_dos_pointer((unsigned)(seg), (unsigned)(ofs)))
#define FP_SEG(fp) (brix_dos_segment((const void*)(fp)))
#define FP_OFF(fp) (brix_dos_offset((const void*)(fp)))
/* A word or byte of the emulated first megabyte, read or written. */
int peek(unsigned segment, unsigned offset);
char peekb(unsigned segment, unsigned offset);
void poke(unsigned segment, unsigned offset, int value);
void pokeb(unsigned segment, unsigned offset, char value);

/* Nothing to hold off: both do nothing. */
void disable(void);
void enable(void);
void _disable(void);
void _enable(void);

/* A tone of frequency hertz until nosound (0 or above 20000: silence). */
void sound(unsigned frequency);
void nosound(void);
/* delay(seconds x 1000); returns 0. */
unsigned brix_sleep(unsigned seconds);

void brix_getdate(struct date* datep);
void gettime(struct time* timep);
void setdate(struct date* datep);
void settime(struct time* timep);

#ifdef __cplusplus
}

extern "C" {
/* C++ handlers declared with () rather than (...): kept as they are and called so. */
typedef void (*brix_plain_interrupt_handler)();
void brix_setvect_plain(int interruptno, brix_plain_interrupt_handler isr);
/* The vector's handler as a () function: the one set so, or the default's; else null. */
brix_plain_interrupt_handler brix_getvect_plain(int interruptno);
}

/* getvect's answer converts to either form of handler pointer, (...) and (). */
struct brix_interrupt_vector {
  brix_interrupt_handler handler;
  brix_plain_interrupt_handler plain;
  operator brix_interrupt_handler() const { return handler; }
  operator brix_plain_interrupt_handler() const {
    return plain != 0 ? plain : reinterpret_cast<brix_plain_interrupt_handler>(handler);
  }
  void operator()() const {
    if (plain != 0) {
      plain();
    } else {
      handler();
    }
  }
};
inline brix_interrupt_vector getvect(int interruptno) {
  brix_interrupt_vector v = {brix_getvect(interruptno), brix_getvect_plain(interruptno)};
  return v;
}
inline void setvect(int interruptno, brix_plain_interrupt_handler isr) {
  brix_setvect_plain(interruptno, isr);
}
inline void _chain_intr(brix_plain_interrupt_handler target) {
  if (target != 0) target();
}
inline void _chain_intr(const brix_interrupt_vector& target) {
  target();
}
#else
#define getvect(interruptno) brix_getvect(interruptno)
#endif

#define _AX (brix_pseudo_regs.x.ax)
#define _BX (brix_pseudo_regs.x.bx)
#define _CX (brix_pseudo_regs.x.cx)
#define _DX (brix_pseudo_regs.x.dx)
#define _SI (brix_pseudo_regs.x.si)
#define _DI (brix_pseudo_regs.x.di)
#define _FLAGS (brix_pseudo_regs.x.flags)
#define _AL (brix_pseudo_regs.h.al)
#define _AH (brix_pseudo_regs.h.ah)
#define _BL (brix_pseudo_regs.h.bl)
#define _BH (brix_pseudo_regs.h.bh)
#define _CL (brix_pseudo_regs.h.cl)
#define _CH (brix_pseudo_regs.h.ch)
#define _DL (brix_pseudo_regs.h.dl)
#define _DH (brix_pseudo_regs.h.dh)
#define _ES (brix_pseudo_sregs.es)
#define _DS (brix_pseudo_sregs.ds)

/* POSIX's sleep(unsigned) and getdate(const char*) give way to these. getdate's macro comes
   after <time.h>; sleep's turns the declaration of a <unistd.h> included later into one of
   brix_sleep, so the order of includes does not matter. This header leaves <unistd.h> out: its
   names (pause, link, close, ...) would clash with old programs' own functions and globals. */
#define sleep(seconds) brix_sleep(seconds)
#define getdate(datep) brix_getdate(datep)

#endif
