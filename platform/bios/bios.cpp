#include "platform/bios/bios.h"

#include "platform/bios/adapter.h"

namespace bios {
namespace {

constexpr int kVideoInterrupt = 0x10;
constexpr uint16_t kAlternateSelect = 0x1200;

// The adapter our driver serves, with 1 MB of memory. Subfunction 11h reports the adapter's
// signature (BL = 10h and a zero word at ES:BP); 12h reports the memory configuration in AH.
class EmulatedAdapter final : public Adapter {
 public:
  void interrupt(int number, Registers& regs) override {
    if (number != kVideoInterrupt || regs.ax != kAlternateSelect) return;
    if (regs.bl() == 0x11) {
      regs.ax = 0x0012;
      regs.bx = static_cast<uint16_t>((regs.bx & 0xFF00) | 0x10);
      regs.es = kSignatureSegment;
      regs.bp = kSignatureOffset;
    } else if (regs.bl() == 0x12) {
      regs.ax = 0x0312;  // AH = 3: 1 MB, whose highest mode is 4
    }
  }

  uint16_t read_word(uint16_t segment, uint16_t offset) override {
    (void)segment;
    (void)offset;
    return 0;  // the signature word, and every other word of this empty memory
  }

 private:
  static constexpr uint16_t kSignatureSegment = 0xC000;
  static constexpr uint16_t kSignatureOffset = 0x0100;
};

EmulatedAdapter g_emulated;
Adapter* g_adapter = &g_emulated;

}  // namespace

void int86(int number, const Registers& in, Registers& out) {
  Registers regs = in;
  g_adapter->interrupt(number, regs);
  out = regs;
}

uint16_t peek_word(uint16_t segment, uint16_t offset) {
  return g_adapter->read_word(segment, offset);
}

void install_adapter(Adapter* adapter) {
  g_adapter = adapter != nullptr ? adapter : &g_emulated;
}

}  // namespace bios
