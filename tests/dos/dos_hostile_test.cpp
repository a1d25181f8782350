// Every service of dos.h with extreme registers and arguments, in text mode, on a screen too
// small for one text cell, and after closegraph: answers or nothing, never a crash or a write
// outside the emulated memory (the sanitizer build watches).
#include <dos.h>
#include <graphics.h>
#include <gtest/gtest.h>

#include <climits>

#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/headless.h"

namespace {

const unsigned short kWords[] = {0, 1, 0x00FF, 0x7FFF, 0x8000, 0xFFFF};

void every_service() {
  const int interrupts[] = {0x10, 0x16, 0x1A, 0x21, 0x33, 0x00, 0x09, 0xFF, -1, INT_MAX};
  for (const int intno : interrupts) {
    for (unsigned ah = 0; ah < 256; ++ah) {
      if ((intno == 0x21 && ah == 0x4C) || (intno == 0x33 && ah != 0)) continue;  // 4Ch ends
      for (const unsigned short w : kWords) {
        union REGS r;
        r.x.ax = static_cast<unsigned short>(ah << 8 | (w & 0xFF));
        r.x.bx = r.x.cx = r.x.dx = r.x.si = r.x.di = w;
        r.x.flags = w;
        struct SREGS s;
        s.es = s.ds = s.cs = s.ss = w;
        int86x(intno, &r, &r, &s);
      }
    }
  }
  for (unsigned function = 0; function < 0x40; ++function) {  // the mouse by AX
    for (const unsigned short w : kWords) {
      union REGS r;
      r.x.ax = static_cast<unsigned short>(function);
      r.x.bx = r.x.cx = r.x.dx = w;
      int86(0x33, &r, &r);
    }
  }
  for (const int port : {0x40, 0x42, 0x43, 0x60, 0x61, 0x64, 0x3C7, 0x3C8, 0x3C9, 0x3DA, -1,
                         0x10000, INT_MIN, INT_MAX}) {
    for (const unsigned short w : kWords) {
      outportb(port, static_cast<unsigned char>(w));
      outport(port, w);
      outp(static_cast<unsigned>(port), w);
      outpw(static_cast<unsigned>(port), w);
      inportb(port);
      inport(port);
      inp(static_cast<unsigned>(port));
      inpw(static_cast<unsigned>(port));
    }
  }
  outportb(0x61, 0);  // the speaker off again
  for (const unsigned short seg : kWords)
    for (const unsigned short off : kWords) {
      poke(seg, off, -1);
      pokeb(seg, off, 'x');
      peek(seg, off);
      peekb(seg, off);
      static_cast<unsigned char*>(MK_FP(seg, off))[0] = 1;
    }
  bdos(INT_MIN, UINT_MAX, UINT_MAX);
  for (const int v : {INT_MIN, -1, 0, 9, 0x1C, 255, 256, INT_MAX}) {
    const brix_interrupt_handler h = getvect(v);
    setvect(v, static_cast<brix_interrupt_handler>(nullptr));
    setvect(v, h);
  }
  sound(UINT_MAX);
  nosound();
  delay(0);
}

TEST(DosHostile, EveryServiceWithExtremeArgumentsInEveryState) {
  brix::test::use_headless("");
  ::testing::internal::CaptureStdout();  // what the console services print
  brix::test::reset_graphics();
  every_service();
  brix::test::fresh_screen(4, 4);
  every_service();
  closegraph();
  every_service();
  ::testing::internal::GetCapturedStdout();
  brix::test::reset_graphics();
}

}  // namespace
