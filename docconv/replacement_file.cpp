#include "replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace docconv {
namespace {

// Keeps the temporary name within NAME_MAX however long the destination's name is.
constexpr std::size_t kLongestNameKept = 200;
// As the kernel does, a chain of links this long is taken for a loop.
constexpr int kMostLinksFollowed = 40;

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at, whether or not it exists yet, so that a link
// stays a link and a dangling one gets its file made; empty when the chain cannot be followed.
std::string final_target(std::string path) {
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT ? path : std::string();
    if (!S_ISLNK(status.st_mode)) return path;
    std::vector<char> link(PATH_MAX + 1);
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length <= 0) return {};
    if (static_cast<std::size_t>(length) >= link.size()) {
      errno = ENAMETOOLONG;
      return {};
    }
    const std::string points_to(link.data(), static_cast<std::size_t>(length));
    // A relative link is read from the folder that holds the link.
    path = points_to.front() == '/' ? points_to : folder_of(path) + "/" + points_to;
  }
  errno = ELOOP;
  return {};
}

mode_t mode_for_new_files() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Opens an existing file for writing without truncating it and without waiting on a pipe;
// -1 for a pipe or socket.
int open_existing_for_writing(const std::string& path, bool regular_only) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat status {};
  const bool usable = ::fstat(fd, &status) == 0 && !S_ISFIFO(status.st_mode) &&
                      !S_ISSOCK(status.st_mode) && (!regular_only || S_ISREG(status.st_mode));
  const int flags = usable ? ::fcntl(fd, F_GETFL) : -1;
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    errno = ENXIO;
    return -1;
  }
  return fd;
}

bool no_file_may_be_made(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

std::unique_ptr<ReplacementFile> ReplacementFile::open(const std::string& destination) {
  if (destination.empty()) {
    errno = ENOENT;
    return nullptr;
  }
  std::string target = final_target(destination);
  if (target.empty()) return nullptr;
  struct stat status {};
  mode_t mode = 0;
  const bool replacing = ::stat(target.c_str(), &status) == 0;
  if (replacing) {
    if (S_ISDIR(status.st_mode)) {
      errno = EISDIR;
      return nullptr;
    }
    if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) {
      errno = ENXIO;
      return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
      const int fd = open_existing_for_writing(target, false);
      if (fd < 0) return nullptr;
      return std::unique_ptr<ReplacementFile>(
          new ReplacementFile(fd, Placement::direct, "", std::move(target)));
    }
    // Renaming would succeed over a file the user may not write; refuse it as opening would.
    if (::access(target.c_str(), W_OK) != 0) return nullptr;
    mode = status.st_mode & 07777;
  } else if (errno == ENOENT) {
    mode = mode_for_new_files();
  } else {
    return nullptr;
  }

  const std::string folder = folder_of(target);
  const std::string name = target.substr(target.rfind('/') + 1);
  std::string temporary = folder + "/." + name.substr(0, kLongestNameKept) + ".XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    if (!replacing || !no_file_may_be_made(errno)) return nullptr;
    const int in_place = open_existing_for_writing(target, true);
    if (in_place < 0) return nullptr;
    return std::unique_ptr<ReplacementFile>(
        new ReplacementFile(in_place, Placement::in_place, "", std::move(target)));
  }
  if (::fchmod(fd, mode) != 0 ||
      (replacing && ::fchown(fd, status.st_uid, status.st_gid) != 0 && errno != EPERM)) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = error;
    return nullptr;
  }
  return std::unique_ptr<ReplacementFile>(
      new ReplacementFile(fd, Placement::beside, std::move(temporary), std::move(target)));
}

ReplacementFile::~ReplacementFile() {
  if (fd_ >= 0) {
    if (started_) {
      [[maybe_unused]] const int ignored = ::ftruncate(fd_, 0);
    }
    ::close(fd_);
  }
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void ReplacementFile::start_in_place() {
  started_ = true;
  if (::ftruncate(fd_, 0) != 0) throw IoError(FileRole::destination, errno);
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
  if (::close(fd) != 0) {
    const int error = errno;
    if (started_) {
      [[maybe_unused]] const int ignored = ::truncate(target_.c_str(), 0);
    }
    throw IoError(FileRole::destination, error);
  }
  if (temporary_.empty()) return;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throw IoError(FileRole::destination, errno);
  }
  temporary_.clear();
}

}  // namespace docconv
