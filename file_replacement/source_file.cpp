/*
 * Opens a converter's input, tells whether a destination is that same file, and fills buffers from
 * it. open_source hands back a blocking descriptor that the caller owns and passes to the other
 * calls. The two reading calls share one loop, which gathers short reads until the buffer is full
 * or the file ends.
 */
#include "file_replacement/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_replacement/io_error.h"

namespace file_replacement {

int open_source(const char* name) {
  // O_NONBLOCK lets the open of a named pipe return at once, so that fstat can then tell what it
  // is.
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
    // close may change errno, so fcntl's reason is kept across it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

bool is_same_file(int source_fd, const char* destination) {
  struct stat source_status {};
  struct stat destination_status {};
  if (::fstat(source_fd, &source_status) != 0) return false;
  if (::stat(destination, &destination_status) != 0) return false;
  // An inode number is unique only within its device, so both must match.
  return source_status.st_dev == destination_status.st_dev &&
         source_status.st_ino == destination_status.st_ino;
}

namespace {

// A read at offset, or at the file's position for a negative offset.
std::size_t read_fully(int fd, off_t offset, std::span<std::uint8_t> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    std::uint8_t* const into = buffer.data() + done;
    const std::size_t wanted = buffer.size() - done;
    const ssize_t got = offset < 0 ? ::read(fd, into, wanted)
                                   : ::pread(fd, into, wanted, offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      throw IoError(FileRole::source, errno);
    }
    // Zero bytes mean the end of the file: the count returned is then below the buffer's size.
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace

std::size_t read_source(int fd, std::span<std::uint8_t> buffer) {
  return read_fully(fd, -1, buffer);
}

std::size_t read_source_at(int fd, std::uint64_t offset, std::span<std::uint8_t> buffer) {
  return read_fully(fd, static_cast<off_t>(offset), buffer);
}

}  // namespace file_replacement
