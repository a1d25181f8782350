#include "platform/display/headless_display.h"

#include <time.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console/key_codes.h"

namespace brix::display {

HeadlessDisplay::HeadlessDisplay(int fd) : reader_(fd) {
  // Without raw keys a typist would see the keys echoed and wait for Enter to have them read.
  if (::isatty(fd)) session_ = std::make_unique<TerminalSession>(fd, TerminalScope::kKeys);
}

HeadlessDisplay::HeadlessDisplay(std::string_view keys, bool real_delays)
    : reader_(keys), real_delays_(real_delays) {
  reader_.read(keys_, 0);
}

bool HeadlessDisplay::key_waiting() {
  if (!keys_.empty() || reader_.ended()) return true;
  if (input_check_.poll_due()) reader_.read(keys_, 0);
  return !keys_.empty() || reader_.ended();
}

int HeadlessDisplay::read_key() {
  while (keys_.empty()) {
    if (reader_.ended()) return console::kEscape;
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
