// A BIOS that answers no question, for tests that never ask one: the demo's library refers to
// the BIOS through detection, which these tests do not run.
#include "bios.h"

namespace bios {

void int86(int, const Registers& in, Registers& out) {
  out = in;
}
uint16_t peek_word(uint16_t, uint16_t) {
  return 0xFFFF;
}
void install_adapter(Adapter*) {}

}  // namespace bios
