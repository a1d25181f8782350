/*
 * Opens, fills and completes a destination in one of three ways. open picks the placement: a
 * temporary file beside a regular target, the existing file itself where none can be made, or a
 * device directly. Data then goes through write_at or copy_at, for in_place only after
 * start_in_place, and commit completes it. Destroying the object without a commit removes the
 * temporary file and, once started_ is set, empties the target. Steps that must agree with the
 * signal handler's notes run under SignalsHeld.
 */
#include "file_replacement/replacement_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include "file_replacement/io_error.h"
#include "file_replacement/kernel_copy.h"
#include "file_replacement/link_chain.h"
#include "file_replacement/signal_cleanup.h"

namespace file_replacement {
namespace {

// Keeps the temporary name within NAME_MAX however long the destination's name is.
constexpr std::size_t kLongestNameKept = 200;
constexpr int kTemporaryNameTries = 100;
constexpr std::size_t kCopyBlock = 1024 * 1024;

// umask can only be read by setting it, so the old value is put back at once. A mask of 022 gives
// 0666 & ~022 = 0644.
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
  // O_NONBLOCK served only the open; it is cleared so that later writes wait instead of failing
  // with EAGAIN.
  const int flags = usable ? ::fcntl(fd, F_GETFL) : -1;
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    errno = ENXIO;
    return -1;
  }
  return fd;
}

// Refusals to make a file in the folder, after which writing the existing file may still work.
// Other errors, such as a full disk, end the open.
bool no_file_may_be_made(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

// A name ".<name>.XXXXXX" beside the target, made relative to the folder's descriptor so that a
// destination path near the system's length limit still gets one.
std::string temporary_name_for(const std::string& name) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char random[6] = {};
  if (::getrandom(random, sizeof random, 0) != sizeof random) {
    const auto fallback =
        static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(::time(nullptr));
    // Without system randomness the process id and the time vary the name, byte i taking the bits
    // from 4 * i up. O_EXCL still catches a clash.
    for (std::size_t i = 0; i < sizeof random; ++i) random[i] ^= fallback >> (4 * i);
  }
  // Built by appending: GCC 12 warns falsely of overlapping copies in chains of operator+.
  std::string temporary(1, '.');
  temporary.append(name, 0, kLongestNameKept);
  temporary += '.';
  for (unsigned char r : random) temporary += kLetters[r % (sizeof kLetters - 1)];
  return temporary;
}

void lock_for_writing(int fd) {
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) throw IoError(FileRole::destination, errno);
  }
}

// pwrite may take fewer bytes than asked: if 600 of 1000 go, the next round writes 400 at offset +
// 600.
void write_all_at(int fd, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      throw IoError(FileRole::destination, errno);
    }
    done += static_cast<std::size_t>(put);
  }
}

}  // namespace

std::unique_ptr<ReplacementFile> ReplacementFile::open(const std::string& destination) {
  install_signal_cleanup();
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
          new ReplacementFile(fd, Placement::direct, std::move(target)));
    }
    // Renaming would succeed over a file the user may not write; refuse it as opening would.
    if (::access(target.c_str(), W_OK) != 0) return nullptr;
    mode = status.st_mode & 07777;
  } else if (errno == ENOENT) {
    mode = mode_for_new_files();
  } else {
    return nullptr;
  }

  // O_PATH needs no read permission on the folder and is enough for the calls made relative to it.
  const int folder_fd = ::open(folder_of(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return nullptr;
  std::unique_ptr<ReplacementFile> file(new ReplacementFile(-1, Placement::beside, target));
  file->folder_fd_ = folder_fd;
  const std::string name = name_of(target);
  for (int tries = 0; file->fd_ < 0 && tries < kTemporaryNameTries; ++tries) {
    // A signal between making the file and noting it would leave the file behind, so each try
    // holds the signals until both are done.
    const SignalsHeld held;
    std::string temporary = temporary_name_for(name);
    const int fd = ::openat(folder_fd, temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                            S_IRUSR | S_IWUSR);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    file->fd_ = fd;
    file->temporary_ = std::move(temporary);
    // The note points into temporary_, so that string may change only while the signals are held.
    note_temporary_file(folder_fd, file->temporary_.c_str());
  }
  if (file->fd_ < 0) {
    if (!replacing || !no_file_may_be_made(errno)) return nullptr;
    const int in_place = open_existing_for_writing(target, true);
    if (in_place < 0) return nullptr;
    return std::unique_ptr<ReplacementFile>(
        new ReplacementFile(in_place, Placement::in_place, std::move(target)));
  }
  // The file was made with access for its owner only and gets its final mode here. A change of
  // owner refused with EPERM is accepted, and the file keeps the owner it was made with.
  if (::fchmod(file->fd_, mode) != 0 ||
      (replacing && ::fchown(file->fd_, status.st_uid, status.st_gid) != 0 && errno != EPERM)) {
    return nullptr;  // the destructor removes the temporary file, keeping errno
  }
  return file;
}

ReplacementFile::~ReplacementFile() {
  const int error = errno;
  if (fd_ >= 0) {
    // commit sets fd_ to -1 before closing, so an open descriptor with started_ set means an
    // unfinished run.
    if (started_) {
      [[maybe_unused]] const int ignored = ::ftruncate(fd_, 0);
    }
    ::close(fd_);
  }
  forget_temporary();
  if (folder_fd_ >= 0) ::close(folder_fd_);
  errno = error;
}

void ReplacementFile::forget_temporary() {
  // One hold covers removing the file, clearing its name and dropping the notes, so the handler
  // cannot use a stale pointer.
  const SignalsHeld held;
  if (!temporary_.empty()) ::unlinkat(folder_fd_, temporary_.c_str(), 0);
  temporary_.clear();
  clear_cleanup_notes();
}

void ReplacementFile::start_in_place() {
  // The lock comes before the note: a signal during the wait must not empty a file that another
  // run is writing.
  lock_for_writing(fd_);
  {
    const SignalsHeld held;
    note_file_written_in_place(fd_);
    started_ = true;
  }
  if (::ftruncate(fd_, 0) != 0) throw IoError(FileRole::destination, errno);
}

void ReplacementFile::write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  // A terminal or another device that cannot seek takes a front-to-back run as plain writes.
  if (placement_ != Placement::direct || offset != sequential_end_) {
    write_all_at(fd_, offset, bytes);
    return;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      throw IoError(FileRole::destination, errno);
    }
    done += static_cast<std::size_t>(put);
  }
  // After 100 bytes at offset 0 the next plain write is due at 100; one at 500 goes through pwrite
  // and leaves this at 100.
  sequential_end_ += bytes.size();
}

std::uint64_t ReplacementFile::copy_at(std::uint64_t offset, int source_fd,
                                       std::uint64_t source_offset, std::uint64_t length) {
  if (placement_ == Placement::direct) return 0;
  return copy_in_kernel(source_fd, source_offset, fd_, offset, length);
}

void ReplacementFile::commit() {
  const int fd = fd_;
  fd_ = -1;
  // close can report a late write error, so it comes before the rename, and a file that failed
  // does not replace the target.
  if (::close(fd) != 0) {
    const int error = errno;
    if (started_) {
      [[maybe_unused]] const int ignored = ::truncate(target_.c_str(), 0);
    }
    forget_temporary();
    throw IoError(FileRole::destination, error);
  }
  if (placement_ != Placement::beside) {
    const SignalsHeld held;
    clear_cleanup_notes();
    return;
  }
  {
    const SignalsHeld held;
    // After the rename the temporary name is no longer this run's to remove, so the notes go
    // within the same hold.
    if (::renameat(folder_fd_, temporary_.c_str(), folder_fd_, name_of(target_).c_str()) == 0) {
      temporary_.clear();
      clear_cleanup_notes();
      return;
    }
  }
  // errno is still renameat's. Only a refused permission leads on to copying in place.
  if (errno != EPERM && errno != EACCES) {
    const int error = errno;
    forget_temporary();
    throw IoError(FileRole::destination, error);
  }
  copy_into_target_in_place();
}

// A sticky folder lets only a file's owner rename over it, while anyone it allows may write it.
void ReplacementFile::copy_into_target_in_place() {
  const int from = ::openat(folder_fd_, temporary_.c_str(), O_RDONLY | O_CLOEXEC);
  const int to = from < 0 ? -1 : open_existing_for_writing(target_, true);
  if (to < 0) {
    const int error = errno;
    if (from >= 0) ::close(from);
    forget_temporary();
    throw IoError(FileRole::destination, error);
  }
  // With fd_ and started_ set, an exception from here on makes the destructor empty the target.
  fd_ = to;
  lock_for_writing(fd_);
  {
    const SignalsHeld held;
    note_file_written_in_place(fd_);
    started_ = true;
  }
  try {
    if (::ftruncate(fd_, 0) != 0) throw IoError(FileRole::destination, errno);
    // UINT64_MAX >> 2 is 2^62 - 1, which fits a signed 64-bit offset and in effect means up to the
    // end. The loop below goes on from done, even if that is 0, and finds the end or the real
    // error.
    std::uint64_t done = copy_in_kernel(from, 0, fd_, 0, UINT64_MAX >> 2);
    std::vector<std::uint8_t> block(kCopyBlock);
    for (;;) {
      const ssize_t got = ::pread(from, block.data(), block.size(), static_cast<off_t>(done));
      if (got < 0 && errno == EINTR) continue;
      // The file read here is the temporary one, not the conversion's source, so a failure counts
      // against the destination.
      if (got < 0) throw IoError(FileRole::destination, errno);
      if (got == 0) break;
      write_all_at(fd_, done, {block.data(), static_cast<std::size_t>(got)});
      done += static_cast<std::uint64_t>(got);
    }
  } catch (const IoError&) {
    ::close(from);
    throw;  // the destructor empties the target and removes the temporary file
  }
  ::close(from);
  const int fd = fd_;
  fd_ = -1;
  const int closed = ::close(fd);
  const int error = errno;
  if (closed != 0) {
    [[maybe_unused]] const int ignored = ::truncate(target_.c_str(), 0);
  }
  started_ = false;
  forget_temporary();
  if (closed != 0) throw IoError(FileRole::destination, error);
}

}  // namespace file_replacement
