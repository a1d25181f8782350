#include "text_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace docconv {

IoError::IoError(FileRole role, int error_number)
    : std::runtime_error(std::strerror(error_number)), role_(role), error_number_(error_number) {}

std::size_t MemoryTextSource::read(std::span<std::uint8_t> buffer) {
  const std::size_t count = std::min(buffer.size(), bytes_.size());
  if (count == 0) return 0;
  std::memcpy(buffer.data(), bytes_.data(), count);
  bytes_ = bytes_.subspan(count);
  return count;
}

void MemoryTextSink::write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  const auto end = static_cast<std::size_t>(offset + bytes.size());
  if (bytes_.size() < end) bytes_.resize(end);
  std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
}

FileTextSource::~FileTextSource() {
  ::close(fd_);
}

std::size_t FileTextSource::read(std::span<std::uint8_t> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t got = ::read(fd_, buffer.data() + done, buffer.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw IoError(FileRole::source, errno);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

bool FileTextSource::can_be_reread() const {
  struct stat status {};
  return ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
}

bool FileTextSource::rewind() {
  return can_be_reread() && ::lseek(fd_, 0, SEEK_SET) == 0;
}

int open_text_source(const char* name) {
  const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) {
    ::close(fd);
    errno = ENXIO;
    return -1;
  }
  // Reads from a terminal or another device wait for their bytes as usual.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace docconv
