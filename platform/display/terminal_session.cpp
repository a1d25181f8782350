#include "platform/display/terminal_session.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <time.h>

#include <atomic>
#include <cerrno>

#include <cstdlib>
#include <cstring>

namespace brix::display {
namespace {

// Written by signal handlers, so only plain values and async-signal-safe calls below.
volatile sig_atomic_t g_resized = 0;
// The two ends of the self-pipe that wakes a wait on a resize or a continue (-1: not made yet).
// Output of the display's own thread: lock-free atomics, so handlers may use them.
std::atomic<int> g_output_held{0};
std::atomic<int> g_output_busy{0};
static_assert(std::atomic<int>::is_always_lock_free);
volatile sig_atomic_t g_wake_read = -1;
volatile sig_atomic_t g_wake_write = -1;
volatile sig_atomic_t g_active = 0;
volatile sig_atomic_t g_alternate_screen = 0;
volatile sig_atomic_t g_owns_screen = 0;
int g_key_fd = STDIN_FILENO;
termios g_saved{};
termios g_raw{};
bool g_have_saved = false;
// Every signal whose default ends the program: the terminal is put back before it does.
constexpr int kFatalSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                                 SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                                 SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS};
constexpr size_t kFatalCount = sizeof kFatalSignals / sizeof kFatalSignals[0];
struct sigaction g_old_fatal[kFatalCount];
bool g_fatal_installed[kFatalCount];
struct sigaction g_old_winch {
}, g_old_tstp{}, g_old_cont{};

void write_all(const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

// Flags a redraw and wakes whoever waits for one.
void signal_redraw() {
  g_resized = 1;
  if (g_wake_write >= 0) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already wakes the wait: a byte lost here loses nothing.
    [[maybe_unused]] const ssize_t n = ::write(g_wake_write, &byte, 1);
    errno = saved;
  }
}

void install(int sig, void (*handler)(int), struct sigaction* old) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  // A picture session wants a resize or a continue to wake a blocked getch to redraw; a keys
  // session has nothing to redraw, so output it is writing elsewhere goes on undisturbed.
  sa.sa_flags = g_owns_screen ? 0 : SA_RESTART;
  sigaction(sig, &sa, old);
}

// No more output of the display's own thread, and none still being written.
void hold_output() {
  g_output_held.store(1);
  for (int i = 0; i < 200 && g_output_busy.load() != 0; ++i) {
    const timespec ms{0, 1000000};
    nanosleep(&ms, nullptr);
  }
}

// The terminal as the session found it; the session itself stays (for a stop and continue).
void put_back() {
  hold_output();
  if (g_owns_screen) write_all("\x1b[0m\x1b[?25h");
  if (g_alternate_screen) write_all("\x1b[?1049l");
  if (g_have_saved) tcsetattr(g_key_fd, TCSAFLUSH, &g_saved);
}

void restore_terminal() {
  if (!g_active) return;
  g_active = 0;
  put_back();
  g_alternate_screen = 0;
}

// Ctrl-Z: the shell gets its terminal back while the program is stopped.
void on_stop(int) {
  if (g_active) put_back();
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
}

// Continued: raw keys and the picture screen again; the resize flag makes the picture redraw.
void on_continue(int) {
  if (!g_active) return;
  if (g_have_saved) tcsetattr(g_key_fd, TCSAFLUSH, &g_raw);
  if (g_alternate_screen) write_all("\x1b[?1049h\x1b[?25l\x1b[2J");
  g_output_held.store(0);
  install(SIGTSTP, on_stop, nullptr);
  signal_redraw();
}

// The terminal first, then whatever the signal did before the session (its default, or a
// handler such as a sanitizer's): raised again, or met again when the fault repeats on return.
void on_fatal_signal(int sig) {
  restore_terminal();
  for (size_t i = 0; i < kFatalCount; ++i)
    if (kFatalSignals[i] == sig) sigaction(sig, &g_old_fatal[i], nullptr);
  raise(sig);
}

void on_resize(int) {
  signal_redraw();
}

}  // namespace

TerminalSession::TerminalSession(int key_fd, TerminalScope scope) {
  g_key_fd = key_fd;
  g_owns_screen = scope == TerminalScope::kKeysAndScreen;
  g_have_saved = false;
  if (::isatty(key_fd) && tcgetattr(key_fd, &g_saved) == 0) {
    g_have_saved = true;
    termios raw = g_saved;
    // Keys one at a time, no echo, Enter as 13; output processing and Ctrl-C stay as they are.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
    raw.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IXON));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    g_raw = raw;
    tcsetattr(key_fd, TCSAFLUSH, &raw);
  }
  g_active = 1;
  g_output_held.store(0);
  for (size_t i = 0; i < kFatalCount; ++i) {
    // A signal the program's parent chose to ignore (nohup, a SIGPIPE ignored) stays ignored.
    sigaction(kFatalSignals[i], nullptr, &g_old_fatal[i]);
    g_fatal_installed[i] = g_old_fatal[i].sa_handler != SIG_IGN;
    if (g_fatal_installed[i]) install(kFatalSignals[i], on_fatal_signal, nullptr);
  }
  if (g_owns_screen) install(SIGWINCH, on_resize, &g_old_winch);
  install(SIGTSTP, on_stop, &g_old_tstp);
  install(SIGCONT, on_continue, &g_old_cont);
  static const bool registered = std::atexit(restore_terminal) == 0;
  (void)registered;
}

TerminalSession::~TerminalSession() {
  restore();
  for (size_t i = 0; i < kFatalCount; ++i)
    if (g_fatal_installed[i]) sigaction(kFatalSignals[i], &g_old_fatal[i], nullptr);
  if (g_owns_screen) sigaction(SIGWINCH, &g_old_winch, nullptr);
  sigaction(SIGTSTP, &g_old_tstp, nullptr);
  sigaction(SIGCONT, &g_old_cont, nullptr);
}

void TerminalSession::enter_picture_screen() {
  if (!g_active || !g_owns_screen) return;
  g_alternate_screen = 1;
  write_all("\x1b[?1049h\x1b[?25l\x1b[0m\x1b[2J\x1b[H");
}

void TerminalSession::enter_text_screen() {
  if (!g_active || !g_owns_screen) return;
  write_all("\x1b[0m\x1b[2J\x1b[H\x1b[?25h");
}

void TerminalSession::restore() {
  restore_terminal();
}

bool TerminalSession::begin_output() {
  g_output_busy.store(1);
  if (g_output_held.load() == 0 && g_active) return true;
  g_output_busy.store(0);
  return false;
}

void TerminalSession::end_output() {
  g_output_busy.store(0);
}

int TerminalSession::wake_fd() {
  if (g_wake_read < 0) {
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return -1;
    g_wake_read = ends[0];
    g_wake_write = ends[1];
  }
  return g_wake_read;
}

bool TerminalSession::take_resize() {
  // Emptied before the flag is looked at: a signal after this leaves a byte, and the next wait
  // wakes at once.
  if (g_wake_read >= 0) {
    char bytes[64];
    while (::read(g_wake_read, bytes, sizeof bytes) > 0) {
    }
  }
  if (!g_resized) return false;
  g_resized = 0;
  return true;
}

}  // namespace brix::display
