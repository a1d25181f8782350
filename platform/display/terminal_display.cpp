/*
 * Turns the current frame into terminal output and waits for keys between frames. On the program's
 * thread service() passes the live frame to draw(); on the presenter thread show_while_away()
 * passes a copy. draw() records the serials it showed, which pending() compares later, and tells
 * pacer_ when the next frame may come. lock_ guards that path, while presenter_lock_ guards the
 * presenter's sleep and stop flag; no thread holds both at once. Waits for keys happen outside
 * lock_, so a blocked read never holds up drawing.
 */
#include "platform/display/terminal_display.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/console/key_codes.h"
#include "platform/display/quiet_thread.h"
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
// Frames while the program is away come at most this often.
constexpr auto kAwayFrameInterval = std::chrono::milliseconds(50);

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

// The presenter's output, which stops while the terminal is handed back.
void write_out_from_presenter(const std::string& text) {
  // Each successful begin_output needs its end_output: handing the terminal back waits up to about
  // 200 ms for the busy mark to clear. Text refused here is dropped, and the continue handler
  // later flags a whole redraw.
  if (!TerminalSession::begin_output()) return;
  write_out(text);
  TerminalSession::end_output();
}

TerminalSize terminal_size() {
  TerminalSize size;
  winsize ws{};
  // On failure or a zero count the 80 x 24 defaults stay, so the picture never divides by zero
  // columns or rows.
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

TerminalDisplay::~TerminalDisplay() {
  // The presenter uses the locks, session and picture, so it has to end before these members are
  // destroyed.
  stop_presenter();
}

void TerminalDisplay::graphics_entered(int mode) {
  {
    const std::lock_guard hold(lock_);
    Display::graphics_entered(mode);
    shape_width_ = std::max(1, gfx::visible_frame().width);
    shape_height_ = shaped_height(mode);
    // Text still buffered in stdout goes out before the screen switches, or it would land on the
    // picture.
    std::fflush(stdout);
    if (!session_) session_ = std::make_unique<TerminalSession>();
    if (!picture_) picture_ = std::make_unique<TerminalPicture>();
    session_->enter_picture_screen();
    // Entering the screen cleared it, so rows remembered from an earlier picture would wrongly
    // count as shown.
    picture_->forget();
    dirty_ = true;
    if (draw(live(), false)) throttle_.frame_shown();
  }
  if (!presenter_.started()) presenter_.start([this] { present_while_away(); });
}

void TerminalDisplay::text_mode_entered() {
  const std::lock_guard hold(lock_);
  Display::text_mode_entered();
  std::fflush(stdout);
  if (session_) session_->enter_text_screen();
}

void TerminalDisplay::graphics_closed() {
  const std::lock_guard hold(lock_);
  Display::graphics_closed();
  std::fflush(stdout);
  // picture_ outlives the session, so its chafa objects serve the next graphics mode.
  session_.reset();
}

TerminalDisplay::Source TerminalDisplay::live() const {
  const gfx::State& s = gfx::state();
  return {gfx::visible_frame(), s.palette, s.content_serial, s.palette_serial};
}

bool TerminalDisplay::pending(uint32_t content_serial, uint32_t palette_serial) const {
  if (!picture_shown()) return false;
  return dirty_ || shown_copy_ || content_serial != shown_content_serial_ ||
         palette_serial != shown_palette_serial_;
}

void TerminalDisplay::take_resize(bool from_presenter) {
  if (!TerminalSession::take_resize()) return;
  // The resize flag was used up by the test above; dirty_ keeps the redraw owed until a frame is
  // due.
  dirty_ = true;
  if (picture_shown()) {
    // Whole, on a clean screen: the terminal may have moved or cut what was there.
    const std::string clear = "\x1b[0m\x1b[2J";
    if (from_presenter) {
      write_out_from_presenter(clear);
    } else {
      write_out(clear);
    }
    if (picture_) picture_->forget();
  }
}

bool TerminalDisplay::service() {
  take_resize(false);
  const Source now = live();
  if (!pending(now.content_serial, now.palette_serial) || !pacer_.due() || !draw(now, false))
    return false;
  throttle_.frame_shown();
  return true;
}

bool TerminalDisplay::draw(const Source& source, bool from_presenter) {
  if (!picture_shown() || !picture_) return false;
  // Leaving before the serials are recorded keeps this frame pending for a later try.
  if (unread_output() > 0) {
    pacer_.hold(kBusyTerminalMs);
    return false;
  }
  shown_content_serial_ = source.content_serial;
  shown_palette_serial_ = source.palette_serial;
  shown_copy_ = from_presenter;
  dirty_ = false;
  const int64_t start = monotonic_ns();
  const std::string out =
      picture_->update(source.frame, source.palette, shape_width_, shape_height_, terminal_size());
  if (from_presenter) {
    write_out_from_presenter(out);
  } else {
    write_out(out);
  }
  // The time covers both making and writing the text. At an interval of 33 ms, a frame that took
  // 20 ms holds the next for 100, while one that took 3 ms gives 15 and the interval stands.
  const int64_t took_ms = (monotonic_ns() - start) / 1000000;
  pacer_.hold(
      static_cast<int>(std::max<int64_t>(pacer_.interval_ms(), took_ms * kDrawShareDivisor)));
  return true;
}

void TerminalDisplay::wait_for_input(int timeout_ms) {
  // Once input has ended a positive timeout becomes a plain sleep, so wait() still lasts its time
  // without spinning.
  if (reader_.ended()) {
    if (timeout_ms > 0) usleep(static_cast<useconds_t>(timeout_ms) * 1000);
    return;
  }
  reader_.read(keys_, timeout_ms);
}

void TerminalDisplay::enter_wait() {
  away_.enter_wait();
}

void TerminalDisplay::leave_wait() {
  if (away_.leave_wait(monotonic_ns())) {
    // Taking the lock keeps the notice from falling between the presenter's last look at the clock
    // and its wait.
    const std::lock_guard hold(presenter_lock_);
    presenter_wake_.notify_one();
  }
}

bool TerminalDisplay::key_waiting() {
  // Ended input counts as a key, so a polling program goes on to read_key and gets escape.
  if (!keys_.empty() || reader_.ended()) return true;
  if (!throttle_.check_due()) return false;
  PollThrottle::Rest rest;
  {
    const std::lock_guard hold(lock_);
    const gfx::State& s = gfx::state();
    rest =
        throttle_.rest_after_check(pending(s.content_serial, s.palette_serial), s.content_serial);
    away_.visited(throttle_.last_check_ns());
    if (rest == PollThrottle::Rest::kNone && !throttle_.look_due()) return false;
  }
  reader_.read(keys_, 0);
  {
    const std::lock_guard hold(lock_);
    service();
  }
  if (!keys_.empty() || reader_.ended()) return true;
  if (rest == PollThrottle::Rest::kNone) return false;
  int timeout_ms = 0;
  {
    const std::lock_guard hold(lock_);
    // A pending frame ends the rest when it falls due, at least 1 ms on; otherwise the rest lasts
    // one interval.
    timeout_ms = rest == PollThrottle::Rest::kUntilFrame ? std::max(1, pacer_.ms_until_due())
                                                         : pacer_.interval_ms();
  }
  wait_for_input(timeout_ms);
  {
    const std::lock_guard hold(lock_);
    service();
  }
  throttle_.rested();
  away_.visited(monotonic_ns());
  return !keys_.empty() || reader_.ended();
}

int TerminalDisplay::read_key() {
  // Each way out has to call leave_wait, or the presenter would go on taking the program for
  // waiting and never draw.
  enter_wait();
  while (keys_.empty()) {
    if (reader_.ended()) {
      leave_wait();
      return console::kEscape;
    }
    int timeout_ms = -1;
    {
      const std::lock_guard hold(lock_);
      service();
      // Wake for a resize (a signal) or for a frame still owed by the rate limit.
      const gfx::State& s = gfx::state();
      if (pending(s.content_serial, s.palette_serial))
        timeout_ms = std::max(1, pacer_.ms_until_due());
    }
    wait_for_input(timeout_ms);
  }
  leave_wait();
  return keys_.pop();
}

void TerminalDisplay::wait(unsigned milliseconds) {
  enter_wait();
  const int64_t deadline = now_ms() + milliseconds;
  {
    const std::lock_guard hold(lock_);
    service();
  }
  // Keys, a resize or a due frame can end a step early, so the rest is worked out from the
  // deadline: wait(100) with a frame due in 20 ms sleeps 20, then at most about 80.
  for (int64_t left = deadline - now_ms(); left > 0; left = deadline - now_ms()) {
    int64_t step = left;
    {
      const std::lock_guard hold(lock_);
      const gfx::State& s = gfx::state();
      if (pending(s.content_serial, s.palette_serial))
        step = std::min<int64_t>(left, std::max(1, pacer_.ms_until_due()));
    }
    // Keys that arrive meanwhile wait in the buffer for kbhit and getch.
    wait_for_input(static_cast<int>(step));
    const std::lock_guard hold(lock_);
    service();
  }
  leave_wait();
}

void TerminalDisplay::present_while_away() {
  std::unique_lock hold(presenter_lock_);
  while (!stopping_) {
    const int64_t left = away_.ns_until_away(monotonic_ns());
    if (left < 0) {  // the program waits in the display and shows its frames itself
      away_.sleeping(true);
      // The program may have left its wait just before the sleeping mark was set, so the clock is
      // asked again before a wait without limit.
      if (away_.ns_until_away(monotonic_ns()) < 0 && !stopping_) presenter_wake_.wait(hold);
      away_.sleeping(false);
      continue;
    }
    if (left > 0) {
      presenter_wake_.wait_for(hold, std::chrono::nanoseconds(left));
      continue;
    }
    // Drawing can be slow, and leave_wait or stop_presenter must not block on it. A stop may
    // arrive meanwhile, so stopping_ is tested again before the timed wait.
    hold.unlock();
    show_while_away();
    hold.lock();
    if (!stopping_) presenter_wake_.wait_for(hold, kAwayFrameInterval);
  }
}

void TerminalDisplay::show_while_away() {
  const std::lock_guard hold(lock_);
  if (!picture_shown()) return;
  take_resize(true);
  // The flag stays set when the pacer or a busy terminal puts the copy off, since take_visible may
  // report no change next time.
  if (away_copy_.take_visible(monotonic_ns())) copy_unshown_ = true;
  if (!away_copy_.taken || (!copy_unshown_ && !dirty_) || !pacer_.due()) return;
  if (draw({away_copy_.frame, away_copy_.palette, away_copy_.content_serial,
            away_copy_.palette_serial},
           true))
    copy_unshown_ = false;
}

void TerminalDisplay::stop_presenter() {
  if (!presenter_.started()) return;
  if (presenter_.here()) {
    const std::lock_guard hold(presenter_lock_);
    // Set under the lock, so the presenter cannot test the flag, miss the notice and then sleep.
    stopping_ = true;
    presenter_wake_.notify_one();
  }
  presenter_.join();
}

}  // namespace brix::display
