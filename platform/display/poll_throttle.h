// Tells a program that spins on kbhit from one that draws between its polls. A poll costs a
// countdown; every kPollsPerCheck polls a check reads the clock, looks at input and frame once a
// millisecond, and the
// throttle says whether the program did real work meanwhile: drew pixels, or spent some time.
// A spinning program is put to sleep: at once while nothing new is to be shown, else after a
// small budget of spinning per shown frame, so a palette loop still changes every colour many
// times between two frames.
#pragma once

#include <time.h>

#include <cstdint>

namespace brix::display {

// Precise monotonic nanoseconds (a vDSO read, some 20 ns).
inline int64_t monotonic_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

class PollThrottle {
 public:
  static constexpr int kPollsPerCheck = 32;
  // A check window shorter than this (250 ns a poll) means next to no work between the polls.
  static constexpr int64_t kSpinWindowNs = 8000;
  // Spinning allowed between two shown frames while the picture changes.
  static constexpr int64_t kSpinBudgetNs = 500000;
  // How often a check also looks for input (a system call or an event pump), so that a loop
  // that draws pays next to nothing for its polls.
  static constexpr int64_t kLookIntervalNs = 1000000;

  enum class Rest { kNone, kUntilFrame, kUntilInput };

  // Counts one poll; true on every kPollsPerCheck-th, when the display should do its checks.
  bool check_due() {
    if (--countdown_ > 0) return false;
    countdown_ = kPollsPerCheck;
    return true;
  }
  // At a check: how the display should rest before answering. `picture_pending` says that
  // something changed which the display has not shown yet; `content_serial` is the graphics
  // state's, which drawing bumps.
  Rest rest_after_check(bool picture_pending, uint32_t content_serial) {
    const int64_t now = monotonic_ns();
    const int64_t window = now - last_check_ns_;
    last_check_ns_ = now;
    const bool drew = content_serial != last_content_serial_;
    last_content_serial_ = content_serial;
    if (drew || window >= kSpinWindowNs) return Rest::kNone;
    if (!picture_pending) return Rest::kUntilInput;
    spun_ns_ += window;
    return spun_ns_ >= kSpinBudgetNs ? Rest::kUntilFrame : Rest::kNone;
  }
  // At a check, after rest_after_check: true at most once per kLookIntervalNs.
  bool look_due() {
    if (last_check_ns_ - last_look_ns_ < kLookIntervalNs) return false;
    last_look_ns_ = last_check_ns_;
    return true;
  }
  // A frame was shown: the budget starts again.
  void frame_shown() { spun_ns_ = 0; }
  // When the last check was (monotonic nanoseconds).
  int64_t last_check_ns() const { return last_check_ns_; }
  // The display slept: the sleep is not work of the program's.
  void rested() { last_check_ns_ = monotonic_ns(); }

 private:
  int countdown_ = 1;
  int64_t last_check_ns_ = 0;
  int64_t last_look_ns_ = INT64_MIN / 2;
  int64_t spun_ns_ = 0;
  uint32_t last_content_serial_ = 0;
};

}  // namespace brix::display
