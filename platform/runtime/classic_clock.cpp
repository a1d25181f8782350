// clock() as the old platform counted it: the time since the program started. There the
// program had the machine to itself, so its processor time was the time that passed, waits for
// keys and delays included, and programs time their games and stopwatches with it; the C
// library here counts only the processor time used, which stands still while a program waits.
#include <time.h>

namespace {

long long now_microseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Taken as the program starts, before main.
const long long program_start = now_microseconds();

}  // namespace

// Weak, so that a program's own clock takes its place.
extern "C" __attribute__((weak)) clock_t clock(void) noexcept {
  static_assert(CLOCKS_PER_SEC == 1000000, "clock() counts microseconds");
  return static_cast<clock_t>(now_microseconds() - program_start);
}
