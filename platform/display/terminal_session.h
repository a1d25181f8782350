// The terminal while the program holds it: keys unbuffered and unechoed and, when frames are
// drawn in it, the cursor hidden and a screen of its own; everything is put back on every way
// out (normal end, exit, and every signal whose default ends the program: SIGINT, SIGQUIT,
// SIGTERM, SIGHUP, SIGPIPE, SIGALRM, SIGUSR1, SIGABRT, SIGSEGV and the rest) and around a stop
// (Ctrl-Z) and continue.
#pragma once

#include <unistd.h>

#include <csignal>

namespace brix::display {

// What a session takes over: the keys alone (output goes elsewhere), or the screen as well.
enum class TerminalScope { kKeys, kKeysAndScreen };

class TerminalSession {
 public:
  // Sets raw keys on `key_fd` (when it is a terminal) and installs the signal handlers. One
  // session at a time.
  explicit TerminalSession(int key_fd = STDIN_FILENO,
                           TerminalScope scope = TerminalScope::kKeysAndScreen);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // The picture screen: alternate screen, cursor hidden, cleared (nothing for a keys session).
  void enter_picture_screen();
  // The terminal's own text: picture screen cleared, cursor shown (keys stay raw).
  void enter_text_screen();
  // Everything as it was before the session; safe to call more than once.
  void restore();

  // True once since the last call if the terminal changed its size (or the program was
  // continued, so the picture is drawn again).
  static bool take_resize();
  // A descriptor that becomes readable when a resize or a continue comes, for a wait to wake
  // on: a signal can arrive after the flag was looked at but before the wait began, or in
  // another thread, and then interrupts nothing. take_resize() empties it.
  static int wake_fd();

  // Output of a thread that takes none of the signals goes between these: begin_output() is
  // false while the terminal is handed back (stopped, or put back on the way out), and a
  // handler about to hand it back first waits (200 ms at most) for output begun to end, so no
  // picture lands on the shell's screen.
  static bool begin_output();
  static void end_output();
};

}  // namespace brix::display
