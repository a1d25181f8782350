// Decides when a frame is due, so that frames are shown at most at the display's rate.
#pragma once

#include <time.h>

#include <algorithm>
#include <cstdint>

namespace brix::display {

// Monotonic milliseconds.
inline int64_t now_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

class FramePacer {
 public:
  explicit FramePacer(int interval_ms) : interval_ms_(interval_ms) {}
  void set_interval(int interval_ms) { interval_ms_ = interval_ms; }
  int interval_ms() const { return interval_ms_; }

  // True if the interval has passed since the last frame; then starts the next interval.
  bool due() {
    const int64_t now = now_ms();
    if (now < next_ms_) return false;
    next_ms_ = now + interval_ms_;
    return true;
  }
  // No frame before `ms` from now (a slow screen, or one still busy with the last frame).
  void hold(int ms) { next_ms_ = std::max(next_ms_, now_ms() + ms); }
  // Milliseconds until the next frame is due (0 if it is).
  int ms_until_due() const {
    const int64_t left = next_ms_ - now_ms();
    return left > 0 ? static_cast<int>(left) : 0;
  }

 private:
  int interval_ms_;
  int64_t next_ms_ = 0;
};

}  // namespace brix::display
