/*
 * Reads bytes at an offset the caller gives, by a bounded copy from memory or a positioned read
 * from a file, so no read position is kept between calls.
 */
#include "bmpconv/picture_io.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "file_replacement/source_file.h"

namespace bmpconv {

std::size_t MemorySource::read_at(std::uint64_t offset, std::span<std::uint8_t> buffer) {
  // Checked first, since the subtraction below would wrap for an offset past the end.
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
  return file_replacement::read_source_at(fd_, offset, buffer);
}

}  // namespace bmpconv
