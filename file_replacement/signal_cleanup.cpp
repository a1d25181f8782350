#include "file_replacement/signal_cleanup.h"

#include <fcntl.h>
#include <unistd.h>

namespace file_replacement {
namespace {

// Read by the handlers; written only while the signals are held.
volatile int g_folder_fd = -1;
const char* volatile g_temporary_name = nullptr;
volatile int g_in_place_fd = -1;

// The signals whose default action ends the process; SIGKILL and SIGSTOP cannot be caught.
bool ends_the_process(int signal_number) {
  switch (signal_number) {
    case SIGKILL:
    case SIGSTOP:
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
    case SIGCONT:
    case SIGCHLD:
    case SIGURG:
    case SIGWINCH:
      return false;
    default:
      return true;
  }
}

void clean_up_and_end(int signal_number) {
  // Only async-signal-safe calls here.
  if (g_temporary_name != nullptr) ::unlinkat(g_folder_fd, g_temporary_name, 0);
  if (g_in_place_fd >= 0) {
    [[maybe_unused]] const int ignored = ::ftruncate(g_in_place_fd, 0);
  }
  // The handler was reset to the default on entry, and the signal stays blocked until this
  // returns: then it ends the process as if it had never been caught.
  ::raise(signal_number);
}

sigset_t catchable_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s = 1; s < NSIG; ++s) {
    if (ends_the_process(s)) sigaddset(&set, s);
  }
  return set;
}

}  // namespace

void install_signal_cleanup() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int s = 1; s < NSIG; ++s) {
    if (!ends_the_process(s)) continue;
    struct sigaction old {};
    if (::sigaction(s, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = clean_up_and_end;
    action.sa_flags = SA_RESETHAND;
    sigfillset(&action.sa_mask);
    ::sigaction(s, &action, nullptr);
  }
}

SignalsHeld::SignalsHeld() {
  const sigset_t set = catchable_signals();
  ::sigprocmask(SIG_BLOCK, &set, &saved_);
}

SignalsHeld::~SignalsHeld() {
  ::sigprocmask(SIG_SETMASK, &saved_, nullptr);
}

void note_temporary_file(int folder_fd, const char* name) {
  g_folder_fd = folder_fd;
  g_temporary_name = name;
}

void note_file_written_in_place(int fd) {
  g_in_place_fd = fd;
}

void clear_cleanup_notes() {
  g_temporary_name = nullptr;
  g_folder_fd = -1;
  g_in_place_fd = -1;
}

}  // namespace file_replacement
