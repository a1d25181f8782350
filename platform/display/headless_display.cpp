#include "platform/display/headless_display.h"

#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/console/key_codes.h"
#include "platform/display/program_name.h"
#include "platform/graphics/state.h"

namespace brix::display {
namespace {

// How long a spinning kbhit loop sleeps at most before it looks again.
constexpr int kIdleRestMs = 16;

}  // namespace

HeadlessDisplay::HeadlessDisplay(int fd) : reader_(fd), tell_end_(true) {
  // Without raw keys a typist would see the keys echoed and wait for Enter to have them read.
  if (::isatty(fd)) session_ = std::make_unique<TerminalSession>(fd, TerminalScope::kKeys);
}

HeadlessDisplay::HeadlessDisplay(std::string_view keys, bool real_delays)
    : reader_(keys), real_delays_(real_delays) {
  reader_.read(keys_, 0);
}

bool HeadlessDisplay::key_waiting() {
  keys_looked_for_ = true;
  if (!keys_.empty()) return true;
  if (reader_.ended()) {
    const bool once_none = end_escape_given_;
    end_escape_given_ = false;
    return !once_none;
  }
  if (!throttle_.check_due()) return false;
  const bool rest =
      throttle_.rest_after_check(false, gfx::state().content_serial) != PollThrottle::Rest::kNone;
  if (!rest && !throttle_.look_due()) return false;
  reader_.read(keys_, rest ? kIdleRestMs : 0);
  if (rest) throttle_.rested();
  return !keys_.empty() || reader_.ended();
}

int HeadlessDisplay::read_key() {
  ++key_waits_;
  while (keys_.empty()) {
    if (reader_.ended()) {
      if (tell_end_) tell_end(("getch number " + std::to_string(key_waits_)).c_str());
      end_escape_given_ = true;
      return console::kEscape;
    }
    reader_.read(keys_, -1);
  }
  return keys_.pop();
}

void HeadlessDisplay::end_escape_struck() {
  tell_end("port 60h");
}

void HeadlessDisplay::tell_end(const char* taker) {
  if (!tell_end_) return;
  tell_end_ = false;
  std::fprintf(stderr, "%s: standard input has no more keys; %s takes ESC\n",
               program_name().c_str(), taker);
}

void HeadlessDisplay::want_scan_codes(bool wanted) {
  Display::want_scan_codes(wanted);
  if (wanted) keys_looked_for_ = true;
}

void HeadlessDisplay::wait(unsigned milliseconds) {
  // A program that looks for keys between its delays (a game polling kbhit once a frame, a
  // keyboard handler's game that only waits) has them as they come, not at its next kbhit. One
  // that does not, leaves them to its own reads of standard input.
  const bool read_keys = keys_looked_for_ && !reader_.ended();
  if (!real_delays_) {
    if (read_keys) reader_.read(keys_, 0);
    return;
  }
  const int64_t deadline = monotonic_ns() + int64_t{milliseconds} * 1000000;
  for (int64_t left = deadline - monotonic_ns(); left > 0; left = deadline - monotonic_ns()) {
    if (read_keys && !reader_.ended()) {
      reader_.read(keys_, static_cast<int>((left + 999999) / 1000000));
      continue;
    }
    timespec rest{static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
    while (nanosleep(&rest, &rest) != 0 && errno == EINTR) {
    }
  }
}

}  // namespace brix::display
