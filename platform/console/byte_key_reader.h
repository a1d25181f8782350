// Keys read byte by byte from a file descriptor (a terminal or a pipe) or from a string, decoded
// into PC key codes. A lone ESC is told from the start of a sequence by a short pause.
//
// A descriptor is read only as far as the next key: what follows stays where it was, so a
// program's scanf or fgets after getch reads the rest. Standard input is read through the C
// library's stdin, so keys and the program's own reads share one buffer in either order. As on
// the PC, where a line read went to DOS and getch waited for the keyboard, what is left of a
// line the C library has begun (the Enter after scanf's number) is no key: getch passes it by.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/console/key_queue.h"

namespace brix::console {

class ByteKeyReader {
 public:
  // How long a trailing ESC waits for the rest of a sequence before it counts as ESC.
  static constexpr int kEscapePauseMs = 50;

  // Reads from `fd`, which stays owned by the caller; standard input goes through stdin.
  explicit ByteKeyReader(int fd);
  // Reads the given bytes, then reports the end of input.
  explicit ByteKeyReader(std::string_view bytes);

  // Decodes the next key into `queue` (every key, for a string), waiting up to `timeout_ms`
  // (-1: without limit) for its first byte. Returns false if interrupted by a signal before
  // anything came.
  bool read(KeyQueue& queue, int timeout_ms);
  // Waits also end, as if interrupted by a signal, when `fd` becomes readable (-1: none); the
  // caller empties it.
  void wake_on(int fd) { wake_fd_ = fd; }
  // True once the input has ended and every byte of it was decoded.
  bool ended() const { return eof_ && pending_.empty(); }
  int fd() const { return fd_; }

 private:
  enum class Wait { kByte, kNothing, kSignal };
  // Waits up to `timeout_ms` for a byte to read (or for the end of the input).
  Wait wait_for_byte(int timeout_ms);
  // Moves one byte to pending_; false on a signal. Sets eof_ at the end or on an error.
  bool take_byte();
  // Drops the buffered rest of a line the C library stopped in the middle of since our last
  // byte.
  void pass_by_line_rest();
  // Decodes the complete keys of pending_ into `queue`; true if it gave any.
  bool decode(KeyQueue& queue, bool final);

  int fd_ = -1;
  int wake_fd_ = -1;
  FILE* stream_ = nullptr;         // stdin, when fd_ is standard input
  const char* left_at_ = nullptr;  // where our last byte left stdin's buffer
  bool eof_ = false;
  std::vector<uint8_t> pending_;
};

}  // namespace brix::console
