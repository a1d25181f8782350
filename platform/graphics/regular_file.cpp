/*
 * Reads a regular file into the caller's buffer up to a size cap, and joins a folder to a file
 * name. The open helper hands over a descriptor only after fstat has shown a regular file; from
 * then on the reader closes it on each way out.
 */
#include "platform/graphics/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace brix::gfx {
namespace {

// A descriptor of the regular file at `path`, or -1.
int open_regular(const std::string& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer before fstat could look at it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  const int flags = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
      ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

FileRead read_regular_file(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) {
  const int fd = open_regular(path);
  if (fd < 0) return FileRead::kCannotOpen;
  try {
    // One byte past the limit lets a longer file show: with limit 100, a 150-byte file leaves 101
    // bytes.
    bytes.resize(limit + 1);
  } catch (const std::bad_alloc&) {
    ::close(fd);
    throw;
  }
  size_t got = 0;
  // read may return fewer bytes than asked, so it repeats until the buffer is full or the file
  // ends.
  while (got < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      bytes.clear();
      return FileRead::kReadError;
    }
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return FileRead::kRead;
}

std::string join_path(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  const char last = dir.back();
  return last == '/' || last == '\\' ? dir + name : dir + "/" + name;
}

}  // namespace brix::gfx
