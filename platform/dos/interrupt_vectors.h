// The interrupt vectors a program may take over with setvect, and the emulated interrupts that
// call them: the keyboard's (9) for every scan code, the timer's (8, which then calls 1Ch) at
// the rate the PIT's channel 0 is set to. They run at the program's waits, never in between.
#pragma once

#include <cstdint>

namespace brix::dos {

// Runs the handlers of the keyboard and timer interrupts that came due since the last call.
void run_due_interrupts();

// Port 60h: the keyboard's last scan code. Read without a keyboard handler, each read takes the
// next new code, as programs that poll the port expect.
uint8_t keyboard_port();

// The timer interrupt's rate: 1193182 / divisor a second (0 stands for 65536, 18.2 a second).
void set_timer_divisor(unsigned divisor);

}  // namespace brix::dos
