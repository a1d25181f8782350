/*
 * Feeds text to the converter from memory or a descriptor, each read continuing where the previous
 * one stopped.
 */
#include "docconv/text_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "file_replacement/source_file.h"

namespace docconv {

std::size_t MemoryTextSource::read(std::span<std::uint8_t> buffer) {
  const std::size_t count = std::min(buffer.size(), bytes_.size());
  if (count == 0) return 0;
  std::memcpy(buffer.data(), bytes_.data(), count);
  // Dropping the copied bytes advances the source; once none remain, count is 0, which marks the
  // end.
  bytes_ = bytes_.subspan(count);
  return count;
}

FileTextSource::~FileTextSource() {
  ::close(fd_);
}

std::size_t FileTextSource::read(std::span<std::uint8_t> buffer) {
  return file_replacement::read_source(fd_, buffer);
}

bool FileTextSource::can_be_reread() const {
  struct stat status {};
  return ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
}

bool FileTextSource::rewind() {
  // A pipe fails the first test, so no seek is tried.
  return can_be_reread() && ::lseek(fd_, 0, SEEK_SET) == 0;
}

}  // namespace docconv
