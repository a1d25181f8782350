#include "platform/console/byte_key_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/console/key_decoder.h"

namespace brix::console {

ByteKeyReader::ByteKeyReader(std::string_view bytes)
    : eof_(true), pending_(bytes.begin(), bytes.end()) {}

bool ByteKeyReader::fill(int timeout_ms) {
  if (eof_) return true;
  if (fd_ < 0) {
    eof_ = true;
    return true;
  }
  // Everything already written is taken at once (up to a limit), so a scripted run sees the
  // same keys at the same calls however the bytes were split on the way.
  constexpr size_t kMaxPending = 64 * 1024;
  for (int wait = timeout_ms; pending_.size() < kMaxPending; wait = 0) {
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, wait);
    if (ready < 0) {
      if (errno == EINTR) return false;
      eof_ = true;
      return true;
    }
    if (ready == 0) return true;
    uint8_t buffer[4096];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      pending_.insert(pending_.end(), buffer, buffer + n);
      continue;
    }
    if (n < 0 && errno == EINTR) return false;
    if (n == 0 || errno != EAGAIN) eof_ = true;  // the end, or an input that cannot be read
    return true;
  }
  return true;
}

void ByteKeyReader::decode(KeyQueue& queue, bool final) {
  std::vector<Key> keys;
  const size_t used = decode_keys(pending_, final, keys);
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
  for (const Key& k : keys) queue.push(k);
}

bool ByteKeyReader::read(KeyQueue& queue, int timeout_ms) {
  if (pending_.empty() && !fill(timeout_ms)) return false;
  decode(queue, eof_);
  // A tail such as a lone ESC: give the rest of a sequence a moment to arrive.
  while (!pending_.empty() && !eof_) {
    const size_t before = pending_.size();
    if (!fill(kEscapePauseMs)) return !queue.empty();
    decode(queue, eof_ || pending_.size() == before);
  }
  return true;
}

}  // namespace brix::console
