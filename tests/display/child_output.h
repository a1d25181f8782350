// What a child process writes to one descriptor (a pipe or a pseudo-terminal master), gathered
// by the test with time limits so that a silent or stuck child fails instead of hanging.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace brix::test {

struct ChildOutput {
  int fd = -1;
  std::string text;

  // Takes what arrives within `timeout_ms`; false once the writer is gone.
  bool read_some(int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeout_ms) < 0) return false;
    if ((p.revents & (POLLIN | POLLHUP)) == 0) return true;
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    text.append(buffer, static_cast<size_t>(n));
    return true;
  }
  // Reads until `wanted` shows up after `from`, for at most 5 s.
  bool read_until(const std::string& wanted, size_t from = 0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (text.find(wanted, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end || !read_some(100)) return false;
    }
    return true;
  }
  // Reads until the writer closes its end, for at most 5 s.
  void read_to_end() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end && read_some(100)) {
    }
  }
};

}  // namespace brix::test
