#include "platform/display/terminal_display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/console/key_codes.h"
#include "platform/display/terminal_picture.h"
#include "platform/graphics/pages.h"
#include "platform/graphics/state.h"

namespace brix::display {
namespace {

// Drawing may take at most this share of the time: the next frame waits this many times as
// long as the last one took.
constexpr int64_t kDrawShareDivisor = 5;
// How soon to look again when the terminal has not yet taken the last frame.
constexpr int kBusyTerminalMs = 5;

void write_out(const std::string& text) {
  const char* data = text.data();
  size_t size = text.size();
  while (size > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, size);
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

TerminalSize terminal_size() {
  TerminalSize size;
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    size.columns = ws.ws_col;
    size.rows = ws.ws_row;
    size.width_pixels = ws.ws_xpixel;
    size.height_pixels = ws.ws_ypixel;
  }
  return size;
}

// Bytes written to the terminal that it has not read yet (0 where it cannot tell).
int unread_output() {
  int queued = 0;
  return ioctl(STDOUT_FILENO, TIOCOUTQ, &queued) == 0 ? queued : 0;
}

}  // namespace

TerminalDisplay::TerminalDisplay() : reader_(STDIN_FILENO) {
  reader_.wake_on(TerminalSession::wake_fd());
}

TerminalDisplay::~TerminalDisplay() = default;

void TerminalDisplay::graphics_entered(int mode) {
  Display::graphics_entered(mode);
  shape_width_ = std::max(1, gfx::visible_frame().width);
  shape_height_ = shaped_height(mode);
  std::fflush(stdout);
  if (!session_) session_ = std::make_unique<TerminalSession>();
  if (!picture_) picture_ = std::make_unique<TerminalPicture>();
  session_->enter_picture_screen();
  picture_->forget();
  dirty_ = true;
  draw();
}

void TerminalDisplay::text_mode_entered() {
  Display::text_mode_entered();
  std::fflush(stdout);
  if (session_) session_->enter_text_screen();
}

void TerminalDisplay::graphics_closed() {
  Display::graphics_closed();
  std::fflush(stdout);
  session_.reset();
}

bool TerminalDisplay::picture_pending() const {
  if (!picture_shown()) return false;
  const gfx::State& s = gfx::state();
  return dirty_ || s.content_serial != shown_content_serial_ ||
         s.palette_serial != shown_palette_serial_;
}

void TerminalDisplay::service() {
  if (TerminalSession::take_resize()) {
    dirty_ = true;
    if (picture_shown()) {
      // Whole, on a clean screen: the terminal may have moved or cut what was there.
      write_out("\x1b[0m\x1b[2J");
      if (picture_) picture_->forget();
    }
  }
  if (picture_pending() && pacer_.due()) draw();
}

void TerminalDisplay::draw() {
  if (!picture_shown() || !picture_) return;
  if (unread_output() > 0) {
    pacer_.hold(kBusyTerminalMs);
    return;
  }
  const gfx::State& s = gfx::state();
  shown_content_serial_ = s.content_serial;
  shown_palette_serial_ = s.palette_serial;
  dirty_ = false;
  const int64_t start = monotonic_ns();
  write_out(picture_->update(gfx::visible_frame(), s.palette, shape_width_, shape_height_,
                             terminal_size()));
  const int64_t took_ms = (monotonic_ns() - start) / 1000000;
  pacer_.hold(
      static_cast<int>(std::max<int64_t>(pacer_.interval_ms(), took_ms * kDrawShareDivisor)));
  throttle_.frame_shown();
}

void TerminalDisplay::wait_for_input(int timeout_ms) {
  if (reader_.ended()) {
    if (timeout_ms > 0) usleep(static_cast<useconds_t>(timeout_ms) * 1000);
    return;
  }
  reader_.read(keys_, timeout_ms);
}

bool TerminalDisplay::key_waiting() {
  if (!keys_.empty() || reader_.ended()) return true;
  if (!throttle_.check_due()) return false;
  const PollThrottle::Rest rest =
      throttle_.rest_after_check(picture_pending(), gfx::state().content_serial);
  if (rest == PollThrottle::Rest::kNone && !throttle_.look_due()) return false;
  reader_.read(keys_, 0);
  service();
  if (!keys_.empty() || reader_.ended()) return true;
  switch (rest) {
    case PollThrottle::Rest::kNone:
      break;
    case PollThrottle::Rest::kUntilFrame:
      wait_for_input(std::max(1, pacer_.ms_until_due()));
      service();
      throttle_.rested();
      break;
    case PollThrottle::Rest::kUntilInput:
      wait_for_input(pacer_.interval_ms());
      service();
      throttle_.rested();
      break;
  }
  return !keys_.empty() || reader_.ended();
}

int TerminalDisplay::read_key() {
  while (keys_.empty()) {
    if (reader_.ended()) return console::kEscape;
    service();
    // Wake for a resize (a signal) or for a frame still owed by the rate limit.
    wait_for_input(picture_pending() ? std::max(1, pacer_.ms_until_due()) : -1);
  }
  return keys_.pop();
}

void TerminalDisplay::wait(unsigned milliseconds) {
  const int64_t deadline = now_ms() + milliseconds;
  service();
  for (int64_t left = deadline - now_ms(); left > 0; left = deadline - now_ms()) {
    const int64_t step =
        picture_pending() ? std::min<int64_t>(left, std::max(1, pacer_.ms_until_due())) : left;
    // Keys that arrive meanwhile wait in the buffer for kbhit and getch.
    wait_for_input(static_cast<int>(step));
    service();
  }
}

}  // namespace brix::display
