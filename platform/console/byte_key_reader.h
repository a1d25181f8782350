// Keys read byte by byte from a file descriptor (a terminal or a pipe) or from a string, decoded
// into PC key codes. A lone ESC is told from the start of a sequence by a short pause.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/console/key_queue.h"

namespace brix::console {

class ByteKeyReader {
 public:
  // How long a trailing ESC waits for the rest of a sequence before it counts as ESC.
  static constexpr int kEscapePauseMs = 50;

  // Reads from `fd`, which stays owned by the caller.
  explicit ByteKeyReader(int fd) : fd_(fd) {}
  // Reads the given bytes, then reports the end of input.
  explicit ByteKeyReader(std::string_view bytes);

  // Decodes what has arrived into `queue`, waiting up to `timeout_ms` (-1: without limit) for
  // bytes when none are there. Returns false if interrupted by a signal before anything came.
  bool read(KeyQueue& queue, int timeout_ms);
  // True once the input has ended and every byte of it was decoded.
  bool ended() const { return eof_ && pending_.empty(); }
  int fd() const { return fd_; }

 private:
  // Reads available bytes; false on a signal. Sets eof_ at the end of input or on an error.
  bool fill(int timeout_ms);
  void decode(KeyQueue& queue, bool final);

  int fd_ = -1;
  bool eof_ = false;
  std::vector<uint8_t> pending_;
};

}  // namespace brix::console
