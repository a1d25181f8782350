// What answers the BIOS calls: an adapter. The process has one slot for it, holding the
// emulated adapter (one with 1 MB, whose highest mode is 4) unless something else was put
// there: tests through tests/support/seams/scoped_adapter.h, to play other machines.
#pragma once

#include <cstdint>

#include "platform/bios/bios.h"

namespace bios {

// Answers interrupts and far reads.
class Adapter {
 public:
  virtual ~Adapter() = default;
  virtual void interrupt(int number, Registers& regs) = 0;
  virtual uint16_t read_word(uint16_t segment, uint16_t offset) = 0;
};

// Puts `adapter` in the slot, to answer from now on; nullptr puts the emulated one back (the
// slot's start value).
void install_adapter(Adapter* adapter);

}  // namespace bios
