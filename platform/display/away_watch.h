// Tells a display's own thread when the program has been away from the console for a while: it
// computes without calling kbhit, or waits in getchar, scanf, fgets or sleep. Frames are shown
// by the program's thread at its console calls; while it is away that thread cannot, so the
// display's own thread shows them instead, at a modest rate.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/display/poll_throttle.h"

namespace brix::display {

class AwayWatch {
 public:
  // Time without a console call after which the program counts as away.
  static constexpr int64_t kAwayNs = 50'000'000;

  // The program's thread, at each look at the console (a kbhit check, getch, delay): cheap, a
  // relaxed store.
  void visited(int64_t now_ns) { last_visit_ns_.store(now_ns, std::memory_order_relaxed); }
  // The program's thread, around a wait inside the display (getch, delay): it shows frames
  // itself meanwhile, however long the wait. Leaving it returns true if the display's thread
  // sleeps without a limit and must be woken.
  void enter_wait() { waiting_.store(true); }
  bool leave_wait(int64_t now_ns) {
    visited(now_ns);
    waiting_.store(false);
    return sleeping_.load();
  }

  // The display's thread: nanoseconds until the program counts as away (0: it is now; -1: it
  // waits in the display, so there is no limit). Before a sleep without a limit call
  // sleeping(true) and look again, so that leave_wait cannot miss the sleeper.
  int64_t ns_until_away(int64_t now_ns) const {
    if (waiting_.load()) return -1;
    const int64_t left = last_visit_ns_.load(std::memory_order_relaxed) + kAwayNs - now_ns;
    return left > 0 ? left : 0;
  }
  void sleeping(bool asleep) { sleeping_.store(asleep); }

 private:
  std::atomic<int64_t> last_visit_ns_{monotonic_ns()};
  std::atomic<bool> waiting_{false};
  std::atomic<bool> sleeping_{false};
};

}  // namespace brix::display
