// biostime, biosequip and biosmemory of <bios.h>: the timer interrupt 1Ah as int86 answers it,
// and the words the BIOS data area holds.
#include <bios.h>
#include <dos.h>

namespace {

long ticks_now() {
  union REGS r = {};
  int86(0x1A, &r, &r);  // AH 0: ticks since midnight in CX:DX
  return static_cast<long>(r.x.cx) << 16 | r.x.dx;
}

}  // namespace

extern "C" {

long biostime(int cmd, long newtime) {
  (void)newtime;  // the clock is the machine's: setting it changes nothing
  return cmd == _TIME_GETCLOCK ? ticks_now() : 0;
}

unsigned _bios_timeofday(unsigned cmd, long* timeval) {
  if (cmd == _TIME_GETCLOCK && timeval != nullptr) *timeval = ticks_now();
  return 0;
}

int biosequip(void) {
  return peek(0x40, 0x10) & 0xFFFF;
}

unsigned _bios_equiplist(void) {
  return static_cast<unsigned>(biosequip());
}

int biosmemory(void) {
  return peek(0x40, 0x13) & 0xFFFF;
}

unsigned _bios_memsize(void) {
  return static_cast<unsigned>(biosmemory());
}

}  // extern "C"
