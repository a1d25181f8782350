#include "file_replacement/kernel_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "file_replacement/byte_sink.h"

namespace file_replacement {
namespace {

// A pipe whose buffers lend the source's cached pages to the destination's write. It is asked
// for a block's worth: copy_file_range's own pipe holds 64 KiB, and at offsets that do not fall
// on page boundaries alike (a picture's pixels move from 1078 to 779) its many small rounds make
// the copy about a fifth slower than cp's; a megabyte per round keeps pace with it.
class LendingPipe {
 public:
  LendingPipe() {
    if (::pipe2(ends_, O_CLOEXEC) != 0) {
      ends_[0] = ends_[1] = -1;
      return;
    }
    const int size = ::fcntl(ends_[1], F_SETPIPE_SZ, static_cast<int>(kBlockSize));
    capacity_ = size > 0 ? static_cast<std::size_t>(size)
                         : static_cast<std::size_t>(std::max(::fcntl(ends_[1], F_GETPIPE_SZ), 0));
  }
  ~LendingPipe() {
    if (ends_[0] >= 0) ::close(ends_[0]);
    if (ends_[1] >= 0) ::close(ends_[1]);
  }
  LendingPipe(const LendingPipe&) = delete;
  LendingPipe& operator=(const LendingPipe&) = delete;

  std::size_t capacity() const { return capacity_; }
  int reading_end() const { return ends_[0]; }
  int writing_end() const { return ends_[1]; }

 private:
  int ends_[2];
  std::size_t capacity_ = 0;
};

bool is_regular(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Moves up to wanted bytes from the source into the pipe and on into the destination; returns
// how many reached the destination, 0 at the source's end or on a refusal. Bytes a refused
// write leaves in the pipe are thrown away with it.
std::size_t splice_round(LendingPipe& pipe, int from, off_t& from_offset, int to, off_t& to_offset,
                         std::size_t wanted, bool& destination_refused) {
  ssize_t in = 0;
  do {
    in = ::splice(from, &from_offset, pipe.writing_end(), nullptr, wanted, SPLICE_F_MOVE);
  } while (in < 0 && errno == EINTR);
  if (in <= 0) return 0;
  std::size_t out = 0;
  while (out < static_cast<std::size_t>(in)) {
    const ssize_t put = ::splice(pipe.reading_end(), nullptr, to, &to_offset,
                                 static_cast<std::size_t>(in) - out, SPLICE_F_MOVE);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      destination_refused = true;
      break;
    }
    out += static_cast<std::size_t>(put);
  }
  return out;
}

}  // namespace

std::uint64_t copy_in_kernel(int from, std::uint64_t from_offset, int to, std::uint64_t to_offset,
                             std::uint64_t length) {
  if (length == 0 || !is_regular(from)) return 0;
  LendingPipe pipe;
  if (pipe.capacity() == 0) return 0;
  auto in = static_cast<off_t>(from_offset);
  auto out = static_cast<off_t>(to_offset);
  std::uint64_t done = 0;
  bool destination_refused = false;
  while (done < length && !destination_refused) {
    // Rounds end on multiples of the pipe's size in the destination, as the converters' own
    // writes end on multiples of their block.
    const std::size_t to_boundary =
        pipe.capacity() - static_cast<std::size_t>(out) % pipe.capacity();
    const auto wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(to_boundary, length - done));
    const std::size_t moved = splice_round(pipe, from, in, to, out, wanted, destination_refused);
    if (moved == 0) break;
    done += moved;
  }
  return done;
}

}  // namespace file_replacement
