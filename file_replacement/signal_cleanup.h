// What a signal that ends a converter undoes first: the temporary file beside the destination
// is removed, and a destination written in place is emptied, as after any failed run. One
// destination per process, so the state is the process's own.
#pragma once

#include <signal.h>

namespace file_replacement {

// Catches every signal whose default action ends the process, except those ignored at start
// (as under nohup); each handler cleans up and then ends the process by the same signal.
void install_signal_cleanup();

// Blocks those signals while it lives, so that a file and its cleanup note change together.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t saved_;
};

// The temporary file name (in the folder folder_fd) to remove; name must stay valid until the
// note is cleared.
void note_temporary_file(int folder_fd, const char* name);
// The descriptor of a destination written in place, to be emptied.
void note_file_written_in_place(int fd);
void clear_cleanup_notes();

}  // namespace file_replacement
