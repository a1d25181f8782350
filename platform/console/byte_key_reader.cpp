#include "byte_key_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "key_decoder.h"

namespace brix::console {

ByteKeyReader::ByteKeyReader(std::string_view bytes)
    : eof_(true), pending_(bytes.begin(), bytes.end()) {}

bool ByteKeyReader::fill(int timeout_ms) {
  if (eof_) return true;
  if (fd_ < 0) {
    eof_ = true;
    return true;
  }
  pollfd p{fd_, POLLIN, 0};
  const int ready = ::poll(&p, 1, timeout_ms);
  if (ready < 0) {
    if (errno == EINTR) return false;
    eof_ = true;
    return true;
  }
  if (ready == 0) return true;
  uint8_t buffer[256];
  const ssize_t n = ::read(fd_, buffer, sizeof buffer);
  if (n > 0) {
    pending_.insert(pending_.end(), buffer, buffer + n);
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    eof_ = true;  // end of input, or an input that cannot be read: no more keys will come
  } else if (errno == EINTR) {
    return false;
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
