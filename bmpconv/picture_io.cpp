#include "picture_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace bmpconv {

IoError::IoError(FileRole role, int error_number)
    : std::runtime_error(std::strerror(error_number)), role_(role), error_number_(error_number) {}

std::size_t MemorySource::read_at(std::uint64_t offset, std::span<std::uint8_t> buffer) {
  if (offset >= bytes_.size()) return 0;
  const auto count =
      static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), bytes_.size() - offset));
  if (count == 0) return 0;
  std::memcpy(buffer.data(), bytes_.data() + offset, count);
  return count;
}

FileSource::~FileSource() {
  ::close(fd_);
}

std::size_t FileSource::read_at(std::uint64_t offset, std::span<std::uint8_t> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t got =
        ::pread(fd_, buffer.data() + done, buffer.size() - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw IoError(FileRole::source, errno);
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

FileSink::~FileSink() {
  if (fd_ >= 0) ::close(fd_);
}

void FileSink::write(std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      throw IoError(FileRole::destination, errno);
    }
    done += static_cast<std::size_t>(put);
  }
}

void FileSink::close() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw IoError(FileRole::destination, errno);
}

void FileSink::empty() {
  struct stat status {};
  if (fd_ >= 0 && ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode)) {
    [[maybe_unused]] const int ignored = ::ftruncate(fd_, 0);
  }
}

}  // namespace bmpconv
