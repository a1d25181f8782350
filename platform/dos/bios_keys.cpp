// bioskey and _bios_keybrd of <bios.h>: the keyboard interrupt 16h, as int86 answers it.
#include <bios.h>
#include <dos.h>

namespace {

constexpr unsigned kZeroFlag = 0x40;

unsigned keyboard_service(unsigned cmd) {
  switch (cmd) {
    case 0x00:
    case 0x01:
    case 0x02:
    case 0x10:
    case 0x11:
    case 0x12:
      break;
    default:
      return 0;
  }
  union REGS r = {};
  r.h.ah = static_cast<unsigned char>(cmd);
  int86(0x16, &r, &r);
  if ((cmd & 0x0F) == 0x01) return (r.x.flags & kZeroFlag) != 0 ? 0 : r.x.ax;
  if ((cmd & 0x0F) == 0x02) return r.h.al;
  return r.x.ax;
}

}  // namespace

extern "C" {

int bioskey(int cmd) {
  return cmd < 0 ? 0 : static_cast<int>(keyboard_service(static_cast<unsigned>(cmd)));
}

unsigned _bios_keybrd(unsigned cmd) {
  return keyboard_service(cmd);
}

}  // extern "C"
