/*
 * Gives a file's contents as one span of bytes. A regular file that is not empty is mapped;
 * anything else, or a file whose mapping fails, is read to its end into memory the object owns.
 * The span lasts only as long as the object.
 */
#include "brixview/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace brixview {

std::unique_ptr<FileBytes> FileBytes::open(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<FileBytes> file(new FileBytes);
  struct stat status {};
  // A directory can be opened read-only, so it is turned away here with its own message.
  if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
    ::close(fd);
    error = std::strerror(EISDIR);
    return nullptr;
  }
  // An empty mapping is an error, so size 0 goes to the read loop.
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    const auto length = static_cast<std::size_t>(status.st_size);
    void* mapping = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
    // The mapping stays valid after its descriptor is closed.
    if (mapping != MAP_FAILED) {
      ::close(fd);
      file->mapping_ = mapping;
      file->mapped_length_ = length;
      file->bytes_ = {static_cast<const std::uint8_t*>(mapping), length};
      return file;
    }
  }
  std::uint8_t block[65536];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::strerror(errno);
      ::close(fd);
      return nullptr;
    }
    if (got == 0) break;
    file->read_.insert(file->read_.end(), block, block + got);
  }
  ::close(fd);
  // Set only now, because growing the vector may move its bytes.
  file->bytes_ = file->read_;
  return file;
}

FileBytes::~FileBytes() {
  if (mapping_ != nullptr) ::munmap(mapping_, mapped_length_);
}

}  // namespace brixview
