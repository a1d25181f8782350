// Decides when a frame is due, so that a kbhit loop pays for a clock read only every few calls
// and for a presentation only at the display's rate.
#pragma once

#include <time.h>

#include <cstdint>

namespace brix::display {

// Milliseconds of a cheap monotonic clock (a few milliseconds' resolution is enough here).
inline int64_t coarse_now_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Precise monotonic milliseconds, for deadlines of delay.
inline int64_t now_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

class FramePacer {
 public:
  // How many polls pass between clock reads.
  static constexpr int kPollsPerClockRead = 32;

  explicit FramePacer(int interval_ms) : interval_ms_(interval_ms) {}
  void set_interval(int interval_ms) { interval_ms_ = interval_ms; }
  int interval_ms() const { return interval_ms_; }

  // For polling: true at most once per interval, reading the clock every few calls only.
  bool poll_due() {
    if (--countdown_ > 0) return false;
    countdown_ = kPollsPerClockRead;
    return due();
  }
  // True if the interval has passed since the last frame; then starts the next interval.
  bool due() {
    const int64_t now = coarse_now_ms();
    if (now < next_ms_) return false;
    next_ms_ = now + interval_ms_;
    return true;
  }
  // Milliseconds until the next frame is due (0 if it is).
  int ms_until_due() const {
    const int64_t left = next_ms_ - coarse_now_ms();
    return left > 0 ? static_cast<int>(left) : 0;
  }

 private:
  int interval_ms_;
  int countdown_ = 1;
  int64_t next_ms_ = 0;
};

}  // namespace brix::display
