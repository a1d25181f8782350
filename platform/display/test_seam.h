// For tests: a display without a screen, fed with keys the test chooses.
#pragma once

#include <string_view>

namespace brix::display {

// Makes a headless display active whose keys are `keys` (bytes as a terminal sends them), then
// the end of input. Delays return at once unless `real_delays`.
void use_headless(std::string_view keys, bool real_delays = false);
// The same with keys read from a file descriptor, which stays the caller's.
void use_headless_fd(int fd);

}  // namespace brix::display
