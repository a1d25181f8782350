#include "platform/dos/program_waits.h"

#include "platform/display/display.h"
#include "platform/dos/interrupt_vectors.h"

namespace brix::dos {

void program_waits() {
  display::active().key_waiting();  // cheap when nothing is due; rests a spinning loop
  run_due_interrupts();
}

}  // namespace brix::dos
