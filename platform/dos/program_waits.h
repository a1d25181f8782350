// The calls of dos.h that a program may spin on (reading the keyboard, the mouse or the clock)
// count as waits: the display shows the frame and takes events, and due interrupts run.
#pragma once

namespace brix::dos {

void program_waits();

}  // namespace brix::dos
