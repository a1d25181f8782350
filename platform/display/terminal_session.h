// The terminal while frames are drawn in it: keys unbuffered and unechoed, the cursor hidden, a
// screen of its own; everything is put back on every way out (normal end, exit, SIGINT,
// SIGTERM, SIGHUP).
#pragma once

#include <csignal>

namespace brix::display {

class TerminalSession {
 public:
  // Sets raw keys (when standard input is a terminal) and installs the signal handlers.
  TerminalSession();
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // The picture screen: alternate screen, cursor hidden, cleared.
  void enter_picture_screen();
  // The terminal's own text: picture screen cleared, cursor shown (keys stay raw).
  void enter_text_screen();
  // Everything as it was before the session; safe to call more than once.
  void restore();

  // True once since the last call if the terminal changed its size.
  static bool take_resize();
};

}  // namespace brix::display
