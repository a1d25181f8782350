#include "platform/console/byte_key_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console/key_decoder.h"

namespace brix::console {
namespace {

// Bytes the C library has read from the stream but nobody has taken yet (glibc's buffer).
bool stream_has_buffered(FILE* stream) {
  return stream->_IO_read_ptr < stream->_IO_read_end;
}

}  // namespace

ByteKeyReader::ByteKeyReader(int fd) : fd_(fd), stream_(fd == STDIN_FILENO ? stdin : nullptr) {}

ByteKeyReader::ByteKeyReader(std::string_view bytes)
    : eof_(true), pending_(bytes.begin(), bytes.end()) {}

ByteKeyReader::Wait ByteKeyReader::wait_for_byte(int timeout_ms) {
  if (eof_) return Wait::kNothing;
  if (fd_ < 0) {
    eof_ = true;
    return Wait::kNothing;
  }
  if (stream_ != nullptr) {
    pass_by_line_rest();
    if (stream_has_buffered(stream_)) return Wait::kByte;
  }
  pollfd p[2] = {{fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
  const int ready = ::poll(p, wake_fd_ >= 0 ? 2 : 1, timeout_ms);
  if (ready < 0) {
    if (errno == EINTR) return Wait::kSignal;
    eof_ = true;  // an input that cannot be waited for
    return Wait::kNothing;
  }
  if (ready == 0) return Wait::kNothing;
  return p[0].revents != 0 ? Wait::kByte : Wait::kSignal;
}

void ByteKeyReader::pass_by_line_rest() {
  FILE* s = stream_;
  if (s->_IO_read_ptr == left_at_ || s->_IO_read_ptr <= s->_IO_read_base) return;
  if (s->_IO_read_ptr[-1] == '\n') return;  // the library read whole lines
  while (stream_has_buffered(s)) {
    if (std::getc(s) == '\n') break;
  }
  left_at_ = s->_IO_read_ptr;
}

bool ByteKeyReader::take_byte() {
  if (stream_ != nullptr) {
    const int c = std::getc(stream_);
    left_at_ = stream_->_IO_read_ptr;
    if (c != EOF) {
      pending_.push_back(static_cast<uint8_t>(c));
      return true;
    }
    if (std::ferror(stream_) && errno == EINTR) {
      std::clearerr(stream_);
      return false;
    }
    eof_ = true;  // the end, or an input that cannot be read
    return true;
  }
  uint8_t byte = 0;
  const ssize_t n = ::read(fd_, &byte, 1);
  if (n == 1) {
    pending_.push_back(byte);
    return true;
  }
  if (n < 0 && errno == EINTR) return false;
  if (n == 0 || errno != EAGAIN) eof_ = true;
  return true;
}

bool ByteKeyReader::decode(KeyQueue& queue, bool final) {
  std::vector<Key> keys;
  const size_t used = decode_keys(pending_, final, keys);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
  for (const Key& k : keys) queue.push(k);
  return !keys.empty();
}

bool ByteKeyReader::read(KeyQueue& queue, int timeout_ms) {
  if (decode(queue, eof_) && pending_.empty()) return true;
  bool waited = false;
  for (;;) {
    // The first byte of a key may take `timeout_ms`; the rest of a sequence only a moment.
    const Wait w = wait_for_byte(pending_.empty() && !waited ? timeout_ms : kEscapePauseMs);
    waited = true;
    if (w == Wait::kSignal) return false;
    if (w == Wait::kNothing) {
      decode(queue, true);  // a lone ESC, or an unfinished sequence as its bytes
      return true;
    }
    if (!take_byte()) return false;
    if (decode(queue, eof_) && pending_.empty()) return true;
    if (pending_.empty() && eof_) return true;
  }
}

}  // namespace brix::console
