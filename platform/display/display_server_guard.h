// A lost display server ends the program at once: one line on standard error and status 1.
// Xlib's own handlers call exit(), whose handlers would close the window through the dead
// connection and wait on it for ever.
#pragma once

namespace brix::display {

// Installs the handlers for a lost connection and for protocol errors; before SDL opens the
// display, so that SDL's own handler passes errors on to ours.
void guard_display_server();

}  // namespace brix::display
