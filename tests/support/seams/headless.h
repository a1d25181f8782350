// A display without a screen for tests and benchmarks, fed with keys they choose.
#pragma once

#include <string_view>

namespace brix::test {

// Makes a headless display active whose keys are `keys` (bytes as a terminal sends them), then
// the end of input. Delays return at once unless `real_delays`.
void use_headless(std::string_view keys, bool real_delays = false);
// The same with keys read from a file descriptor, which stays the caller's.
void use_headless_fd(int fd);

}  // namespace brix::test
