/*
 * Makes the input files of the benchmarks and times the programs that work on them. Headers and
 * noise are built as byte vectors in memory and go to a descriptor the caller opens and closes; a
 * program is then forked, executed and reaped, and its wall time, exit status and peak memory come
 * back together.
 */
#include "bench/converters/bench_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

extern char** environ;

namespace bench_files {
namespace {

// Stores the low length bytes of value, lowest first, as BMP fields are laid out: 1078 (0x436) in
// 4 bytes becomes 36 04 00 00. The caller keeps at + length within the vector.
void put(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int length) {
  for (int i = 0; i < length; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

void write_all(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the bytes, so each pass goes on from what is done.
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) throw std::runtime_error("cannot write benchmark data");
    done += static_cast<std::size_t>(put);
  }
}

std::vector<std::uint8_t> Noise::bytes(std::size_t length) {
  std::vector<std::uint8_t> out(length);
  for (std::uint8_t& b : out) b = next();
  return out;
}

std::vector<std::uint8_t> bmp_header(std::uint32_t width, std::uint32_t height,
                                     std::uint32_t compression, std::uint32_t data) {
  // 14 + 40 bytes of headers and 256 colours of 4 bytes: 1078, which is also the offset of the
  // pixels stored at byte 10.
  std::vector<std::uint8_t> header(54 + 1024, 0);
  header[0] = 'B';
  header[1] = 'M';
  put(header, 2, static_cast<std::uint32_t>(header.size()) + data, 4);
  put(header, 10, static_cast<std::uint32_t>(header.size()), 4);
  put(header, 14, 40, 4);
  put(header, 18, width, 4);
  put(header, 22, height, 4);
  put(header, 26, 1, 2);
  put(header, 28, 8, 2);
  put(header, 30, compression, 4);
  put(header, 34, data, 4);
  // The factor repeats i in blue, green and red and leaves the fourth byte 0: 255 gives
  // 0x00FFFFFF, white.
  for (int i = 0; i < 256; ++i) put(header, 54 + 4 * i, 0x010101u * i, 4);
  return header;
}

ChildRun run_quietly(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into words, which must not change from here on.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot start " + program);
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_RDWR);
    ::dup2(quiet, STDIN_FILENO);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::execve(program.c_str(), argv.data(), environ);
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A child ended by a signal reports -1, one whose execve failed 127.
  return {seconds, WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

// Sorts its own copy; an even count yields the upper middle value, 3 for {1, 2, 3, 4}. values must
// not be empty.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace bench_files
