// BRIXDEMO on a machine whose BIOS answers neither question: detection finds no adapter.
#include "demo/shell/demo.h"
#include "platform/bios/bios.h"

namespace {

class AbsentAdapter : public bios::Adapter {
 public:
  void interrupt(int, bios::Registers&) override {}  // AL stays 00h: not served
  uint16_t read_word(uint16_t, uint16_t) override { return 0xFFFF; }
};

}  // namespace

int main() {
  static AbsentAdapter adapter;
  bios::install_adapter(&adapter);
  return RunDemo();
}
