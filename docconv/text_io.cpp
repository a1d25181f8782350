#include "text_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace docconv {
namespace {

// Keeps the temporary name within NAME_MAX however long the destination's name is.
constexpr std::size_t kLongestNameKept = 200;

std::string resolve_link(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

mode_t mode_for_new_files() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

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

std::unique_ptr<ReplacementFile> ReplacementFile::open(const std::string& destination) {
  struct stat status {};
  std::string target = destination;
  mode_t mode = 0;
  bool replacing = false;
  if (destination.empty()) {
    errno = ENOENT;
    return nullptr;
  }
  if (::stat(destination.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) {
      errno = EISDIR;
      return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
      const int fd = ::open(destination.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd < 0) return nullptr;
      return std::unique_ptr<ReplacementFile>(new ReplacementFile(fd, "", destination));
    }
    // Renaming would succeed over a file the user may not write; refuse it as opening would.
    if (::access(destination.c_str(), W_OK) != 0) return nullptr;
    // A link stays a link: the file it points to is the one replaced.
    target = resolve_link(destination);
    mode = status.st_mode & 07777;
    replacing = true;
  } else if (errno == ENOENT) {
    mode = mode_for_new_files();
  } else {
    return nullptr;
  }

  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temporary = folder + "/." + name.substr(0, kLongestNameKept) + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (::fchmod(fd, mode) != 0 ||
      (replacing && ::fchown(fd, status.st_uid, status.st_gid) != 0 && errno != EPERM)) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = error;
    return nullptr;
  }
  return std::unique_ptr<ReplacementFile>(
      new ReplacementFile(fd, std::move(temporary), std::move(target)));
}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void ReplacementFile::write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      throw IoError(FileRole::destination, errno);
    }
    done += static_cast<std::size_t>(put);
  }
}

void ReplacementFile::commit() {
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw IoError(FileRole::destination, errno);
  if (temporary_.empty()) return;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throw IoError(FileRole::destination, errno);
  }
  temporary_.clear();
}

}  // namespace docconv
