// BRIXDEMO on a machine whose BIOS answers neither question: detection finds no adapter.
#include "demo/shell/demo.h"
#include "platform/bios/adapter.h"
#include "tests/support/seams/scoped_adapter.h"

namespace {

class AbsentAdapter : public bios::Adapter {
 public:
  void interrupt(int, bios::Registers&) override {}  // AL stays 00h: not served
  uint16_t read_word(uint16_t, uint16_t) override { return 0xFFFF; }
};

}  // namespace

int main() {
  AbsentAdapter adapter;
  const brix::test::ScopedAdapter installed(adapter);
  return RunDemo();
}
