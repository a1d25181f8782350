#include "platform/display/headless_display.h"

#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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
  if (!keys_.empty() || reader_.ended()) return true;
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
      if (tell_end_) {
        tell_end_ = false;
        std::fprintf(stderr, "%s: standard input has no more keys; getch number %ld takes ESC\n",
                     program_name().c_str(), key_waits_);
      }
      return console::kEscape;
    }
    reader_.read(keys_, -1);
  }
  return keys_.pop();
}

void HeadlessDisplay::wait(unsigned milliseconds) {
  if (!real_delays_) return;
  timespec left{static_cast<time_t>(milliseconds / 1000),
                static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace brix::display
