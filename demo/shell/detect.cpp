// Adapter detection: two questions to the adapter's own video BIOS functions.
#include <cstdint>

#include "demo/shell/demo.h"
#include "platform/bios/bios.h"

const uint8_t MaxModeTable[4] = {1, 3, 4, 4};

namespace {

constexpr int kVideoInterrupt = 0x10;
constexpr int16_t kAdapterNotFound = -11;

bios::Registers ask_alternate_select(uint8_t subfunction) {
  bios::Registers regs;
  regs.ax = 0x1200;
  regs.bx = subfunction;
  bios::int86(kVideoInterrupt, regs, regs);
  return regs;
}

}  // namespace

int16_t detectBRIX() {
  const bios::Registers first = ask_alternate_select(0x11);
  if (first.al() != 0x12) return kAdapterNotFound;
  if (first.bl() != 0x10) return kAdapterNotFound;
  if (bios::peek_word(first.es, first.bp) != 0) return kAdapterNotFound;

  const bios::Registers second = ask_alternate_select(0x12);
  if (second.al() != 0x12) return kAdapterNotFound;

  // Only the low two bits of AH - 1 count, so AH = 0 selects the last entry.
  const uint16_t index = static_cast<uint16_t>(second.ah() - 1) & 3u;
  return MaxModeTable[index];
}
