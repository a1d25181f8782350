// int86 and its relatives: the registers of the classic records in, the service of the
// interrupt, the registers out.
#include <dos.h>

#include <cstring>

#include "platform/dos/registers.h"

namespace {

using brix::dos::Registers;

// Only the low byte of the number counts, so 121h reaches DOS like 21h. Carry is cleared first, or
// a carry left in the caller's flags would come back looking like the service's own answer.
void call(int intno, Registers& r) {
  r.flags = static_cast<uint16_t>(r.flags & ~brix::dos::kCarryFlag);
  switch (intno & 0xFF) {
    case 0x10:
      brix::dos::video_interrupt(r);
      break;
    case 0x16:
      brix::dos::keyboard_interrupt(r);
      break;
    case 0x1A:
      brix::dos::clock_interrupt(r);
      break;
    case 0x21:
      brix::dos::dos_interrupt(r);
      break;
    case 0x33:
      brix::dos::mouse_interrupt(r);
      break;
    default:
      break;  // nothing answers: the registers stay as they were
  }
}

// A null record leaves its registers at the initial values of Registers.
Registers from_records(const union REGS* in, const struct SREGS* segments) {
  Registers r;
  if (in != nullptr) {
    r.ax = in->x.ax;
    r.bx = in->x.bx;
    r.cx = in->x.cx;
    r.dx = in->x.dx;
    r.si = in->x.si;
    r.di = in->x.di;
    r.flags = in->x.flags;
  }
  if (segments != nullptr) {
    r.es = segments->es;
    r.ds = segments->ds;
  }
  return r;
}

void to_records(const Registers& r, union REGS* out, struct SREGS* segments) {
  if (out != nullptr) {
    out->x.ax = r.ax;
    out->x.bx = r.bx;
    out->x.cx = r.cx;
    out->x.dx = r.dx;
    out->x.si = r.si;
    out->x.di = r.di;
    out->x.flags = r.flags;
    // The carry bit alone, so a program can test it without masking the flags.
    out->x.cflag = r.flags & brix::dos::kCarryFlag;
  }
  if (segments != nullptr) {
    segments->es = r.es;
    segments->ds = r.ds;
  }
}

}  // namespace

extern "C" {

// The service works on a copy, so inregs and outregs may be the same record. segregs is both read
// and overwritten.
int int86x(int intno, union REGS* inregs, union REGS* outregs, struct SREGS* segregs) {
  Registers r = from_records(inregs, segregs);
  call(intno, r);
  to_records(r, outregs, segregs);
  return r.ax;
}

// These keep their values between geninterrupt calls: each call reads its registers here and
// leaves its results in the same place.
union REGS brix_pseudo_regs;
struct SREGS brix_pseudo_sregs;

void geninterrupt(int intno) {
  int86x(intno, &brix_pseudo_regs, &brix_pseudo_regs, &brix_pseudo_sregs);
}

// Without segment records, an ES or DS the service sets is lost, such as the ES of DOS function
// 35h.
int int86(int intno, union REGS* inregs, union REGS* outregs) {
  return int86x(intno, inregs, outregs, nullptr);
}

int intdos(union REGS* inregs, union REGS* outregs) {
  return int86x(0x21, inregs, outregs, nullptr);
}

int intdosx(union REGS* inregs, union REGS* outregs, struct SREGS* segregs) {
  return int86x(0x21, inregs, outregs, segregs);
}

// Unlike the REGS calls, this one carries BP too, and the carry comes back only inside r_flags.
void intr(int intno, struct REGPACK* preg) {
  if (preg == nullptr) return;
  Registers r;
  r.ax = preg->r_ax;
  r.bx = preg->r_bx;
  r.cx = preg->r_cx;
  r.dx = preg->r_dx;
  r.bp = preg->r_bp;
  r.si = preg->r_si;
  r.di = preg->r_di;
  r.ds = preg->r_ds;
  r.es = preg->r_es;
  r.flags = preg->r_flags;
  call(intno, r);
  preg->r_ax = r.ax;
  preg->r_bx = r.bx;
  preg->r_cx = r.cx;
  preg->r_dx = r.dx;
  preg->r_bp = r.bp;
  preg->r_si = r.si;
  preg->r_di = r.di;
  preg->r_ds = r.ds;
  preg->r_es = r.es;
  preg->r_flags = r.flags;
}

// dosfun goes to AH and dosal to AL: bdos(2, 'A', 0) calls with AX 0200h and DX 0041h, prints A
// and returns 0241h.
int bdos(int dosfun, unsigned dosdx, unsigned dosal) {
  Registers r;
  r.ax = static_cast<uint16_t>((dosfun & 0xFF) << 8 | (dosal & 0xFF));
  r.dx = static_cast<uint16_t>(dosdx);
  call(0x21, r);
  return r.ax;
}

}  // extern "C"
