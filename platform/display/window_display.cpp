/*
 * Serves the program's console calls on the program's thread while a WindowLoop on another thread
 * owns the window. Input comes through take_from_window, which moves keys, scan codes and mouse
 * events out of link_ into members used on this side. Pictures go the other way: picture_pending
 * compares serials with those last handed, and hand_picture copies the frame into link_.handed and
 * wakes the loop. read_key, wait and key_waiting repeat both steps around a sleep. SDL work goes
 * to the loop as tasks.
 */
#include "platform/display/window_display.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <graphics.h>
#include "platform/console/key_codes.h"
#include "platform/display/window_loop.h"
#include "platform/graphics/pages.h"

namespace brix::display {

std::unique_ptr<WindowDisplay> WindowDisplay::open() {
  std::unique_ptr<WindowDisplay> display(new WindowDisplay());
  display->loop_ = std::make_unique<WindowLoop>(display->link_);
  if (!display->loop_->start()) return nullptr;
  display->pacer_.set_interval(display->loop_->refresh_interval_ms());
  return display;
}

WindowDisplay::WindowDisplay() : stdin_keys_(STDIN_FILENO) {}

WindowDisplay::~WindowDisplay() {
  loop_.reset();  // the window closed and SDL shut down on its own thread
}

std::string WindowDisplay::title() const {
  return loop_->call([this] { return loop_->title(); });
}

void WindowDisplay::graphics_entered(int mode) {
  Display::graphics_entered(mode);
  const gfx::Surface& frame = gfx::visible_frame();
  const int w = std::max(1, frame.width), h = std::max(1, frame.height);
  shape_width_ = w;
  shape_height_ = shaped_height(mode);
  // w and h can be captured by reference because call returns only after the task has run.
  // hand_picture must come later, as it does nothing while window_open_ is false.
  window_open_ = loop_->call([&] { return loop_->open_window(w, h, shape_width_, shape_height_); });
  hand_due_ = true;
  take_from_window();
  hand_picture();
}

void WindowDisplay::text_mode_entered() {
  Display::text_mode_entered();
  hand_due_ = true;
  hand_picture();
}

void WindowDisplay::graphics_closed() {
  Display::graphics_closed();
  loop_->call([this] { loop_->close_window(); });
  window_open_ = false;
}

void WindowDisplay::take_from_window() {
  bool closed = false;
  {
    const std::lock_guard hold(link_.lock);
    for (const console::Key& key : link_.keys) keys_.push(key);
    link_.keys.clear();
    scan_codes_.insert(scan_codes_.end(), link_.scan_codes.begin(), link_.scan_codes.end());
    link_.scan_codes.clear();
    for (const PointerEvent& e : link_.pointer) {
      pointer_.frame_width = e.frame_width;
      pointer_.frame_height = e.frame_height;
      pointer_.moved_to(e.x, e.y);
      if (e.kind == PointerEvent::Kind::kPress) pointer_.pressed(e.button);
      if (e.kind == PointerEvent::Kind::kRelease) pointer_.released(e.button);
    }
    link_.pointer.clear();
    closed = link_.closed;
  }
  // Acted on after the lock is released: end_program queues a task, which takes link_.lock again,
  // and a std::mutex locked twice by one thread can hang. close_taken goes up first, so that
  // end_if_close_not_taken does not end the process meanwhile.
  if (closed) {
    link_.close_taken.store(true);
    end_program();
  }
}

bool WindowDisplay::picture_pending() const {
  if (!window_open_) return false;
  if (hand_due_ || text_mode_ != handed_text_mode_) return true;
  if (text_mode_) return text_screen_.serial() != handed_text_serial_;
  const gfx::State& s = gfx::state();
  return s.content_serial != handed_content_serial_ || s.palette_serial != handed_palette_serial_;
}

void WindowDisplay::hand_picture() {
  if (!window_open_) return;
  const gfx::State& s = gfx::state();
  const gfx::Surface* frame = &gfx::visible_frame();
  const gfx::Palette256* palette = &s.palette;
  gfx::Palette256 text_palette{};
  int shape_width = shape_width_, shape_height = shape_height_;
  if (text_mode_) {
    render_text_screen(text_screen_, font_, text_surface_);
    text_palette = console::text_screen_palette(text_screen_);
    frame = &text_surface_;
    palette = &text_palette;
    // The text screen keeps the 4:3 shape too, as on a monitor.
    shape_width = 4;
    shape_height = 3;
  }
  {
    const std::lock_guard hold(link_.lock);
    HandedPicture& h = link_.handed;
    // Pixels are copied only when they may differ: if content_serial stays 7 and palette_serial
    // goes from 3 to 4, just the colours are handed. h.text is tested because a text picture
    // stores the graphics content_serial too, which would match although the pixels held are text.
    const bool new_pixels = hand_due_ || text_mode_ || h.text || !h.picture.taken ||
                            h.picture.content_serial != s.content_serial ||
                            h.picture.frame.width != frame->width ||
                            h.picture.frame.height != frame->height;
    if (new_pixels) {
      try {
        h.picture.frame = *frame;
      } catch (const std::bad_alloc&) {
        // No memory for the copy: the window keeps what it shows, and the next due frame
        // tries again (nothing handed is marked as shown).
        h.picture = FrameCopy{};
        link_.handed_fresh = false;
        return;
      }
      // Counts from 1, since 0 marks a copy that was not handed; take_handed copies the pixels
      // when this number differs from its own.
      h.pixels_version = ++pixels_version_;
    }
    h.picture.palette = *palette;
    h.picture.content_serial = s.content_serial;
    h.picture.palette_serial = s.palette_serial;
    h.picture.taken = true;
    h.shape_width = shape_width;
    h.shape_height = shape_height;
    h.text = text_mode_;
    link_.handed_fresh = true;
  }
  loop_->wake();
  handed_content_serial_ = s.content_serial;
  handed_palette_serial_ = s.palette_serial;
  handed_text_serial_ = text_screen_.serial();
  handed_text_mode_ = text_mode_;
  hand_due_ = false;
  throttle_.frame_shown();
}

void WindowDisplay::hand_if_due() {
  if (picture_pending() && pacer_.due()) hand_picture();
}

void WindowDisplay::wait_for_window(int timeout_ms) {
  // The condition is tested under the lock before sleeping, so input brought just earlier is not
  // missed. A timeout of 0 becomes 1 ms, which keeps the callers' loops from spinning.
  std::unique_lock hold(link_.lock);
  const auto brought = [this] {
    return !link_.keys.empty() || !link_.pointer.empty() || !link_.scan_codes.empty() ||
           link_.closed;
  };
  if (timeout_ms < 0) {
    link_.program_wake.wait(hold, brought);
  } else {
    link_.program_wake.wait_for(hold, std::chrono::milliseconds(std::max(1, timeout_ms)), brought);
  }
}

void WindowDisplay::leave_wait() {
  // While the program waits, the window's thread may sleep without a time limit; the wake makes it
  // time the program's absence again.
  if (link_.away.leave_wait(monotonic_ns())) loop_->wake();
}

void WindowDisplay::take_scan_codes(std::vector<uint8_t>& out) {
  if (!window_open_) {
    Display::take_scan_codes(out);  // keys from standard input until the window opens
    return;
  }
  take_from_window();
  keys_.take_recent();  // the window's keys come with their own codes
  out.insert(out.end(), scan_codes_.begin(), scan_codes_.end());
  scan_codes_.clear();
}

void WindowDisplay::want_scan_codes(bool wanted) {
  Display::want_scan_codes(wanted);
  // Lowered before the lists are emptied; in the other order the window's thread could add codes
  // in between.
  link_.scan_codes_wanted.store(wanted);
  if (wanted) return;
  scan_codes_.clear();
  const std::lock_guard hold(link_.lock);
  link_.scan_codes.clear();
}

console::PointerState* WindowDisplay::pointer() {
  take_from_window();
  return &pointer_;
}

void WindowDisplay::show_pointer(bool shown) {
  loop_->post([this, shown] { loop_->show_pointer(shown); });
}

void WindowDisplay::move_pointer(int x, int y) {
  pointer_.x = x;
  pointer_.y = y;
  loop_->post([this, x, y] { loop_->move_pointer(x, y); });
}

void WindowDisplay::tone(unsigned hertz) {
  loop_->post([this, hertz] { loop_->tone(hertz); });
}

unsigned WindowDisplay::keyboard_flags() const {
  return link_.keyboard_flags.load();
}

void WindowDisplay::end_program() {
  // As ESC at a prompt: graphics is closed and the program ends with status 1. Every screen
  // ends this way, also the ones that take ESC as an ordinary key.
  closegraph();
  loop_->call([this] { loop_->close_window(); });
  std::fflush(nullptr);
  std::exit(1);
}

// Answers at once from queued keys, and otherwise looks for input only as often as throttle_
// allows. Rest::kNone returns without sleeping; the other rests sleep until a frame is due or for
// one frame interval, less if input comes.
bool WindowDisplay::key_waiting() {
  if (!keys_.empty()) return true;
  if (!throttle_.check_due()) return false;
  const PollThrottle::Rest rest =
      throttle_.rest_after_check(picture_pending(), gfx::state().content_serial);
  link_.away.visited(throttle_.last_check_ns());
  if (rest == PollThrottle::Rest::kNone && !throttle_.look_due()) return false;
  if (!window_open_) {
    stdin_keys_.read(keys_, rest == PollThrottle::Rest::kNone ? 0 : pacer_.interval_ms());
    if (rest != PollThrottle::Rest::kNone) throttle_.rested();
    // The end of standard input counts as a key, because read_key then returns ESC and a loop
    // waiting for a key can go on.
    return !keys_.empty() || stdin_keys_.ended();
  }
  take_from_window();
  hand_if_due();
  if (!keys_.empty()) return true;
  switch (rest) {
    case PollThrottle::Rest::kNone:
      return false;
    case PollThrottle::Rest::kUntilFrame:
      wait_for_window(pacer_.ms_until_due());
      take_from_window();
      hand_if_due();
      break;
    case PollThrottle::Rest::kUntilInput:
      wait_for_window(pacer_.interval_ms());
      take_from_window();
      break;
  }
  throttle_.rested();
  link_.away.visited(monotonic_ns());
  return !keys_.empty();
}

// Without a window, keys come from standard input and its end reads as ESC. With one, the sleep
// has no limit unless a picture is pending, and then it ends when that picture is due.
int WindowDisplay::read_key() {
  enter_wait();
  while (!window_open_ && keys_.empty()) {
    if (stdin_keys_.ended()) {
      leave_wait();
      return console::kEscape;
    }
    stdin_keys_.read(keys_, -1);
  }
  take_from_window();
  while (keys_.empty()) {
    hand_if_due();
    wait_for_window(picture_pending() ? pacer_.ms_until_due() : -1);
    take_from_window();
  }
  leave_wait();
  return keys_.pop();
}

void WindowDisplay::wait(unsigned milliseconds) {
  enter_wait();
  const int64_t deadline = now_ms() + milliseconds;
  take_from_window();
  hand_if_due();
  // The time left is worked out anew after each wake, since input ends a sleep early: wait(100)
  // woken by a key after 30 ms goes on for the other 70.
  for (int64_t left = deadline - now_ms(); left > 0; left = deadline - now_ms()) {
    const int64_t step = picture_pending() ? std::min<int64_t>(left, pacer_.ms_until_due()) : left;
    wait_for_window(static_cast<int>(step));
    take_from_window();
    hand_if_due();
  }
  leave_wait();
}

}  // namespace brix::display
