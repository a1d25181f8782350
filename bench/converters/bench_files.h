// What the converter and viewer benchmarks share: their data and the programs run as children.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench_files {

void write_all(int fd, const std::vector<std::uint8_t>& bytes);

// A fixed sequence of bytes that does not repeat within a megabyte.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  std::uint8_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<std::uint8_t>(state_);
  }
  std::vector<std::uint8_t> bytes(std::size_t length);

 private:
  std::uint32_t state_;
};

// The headers and a grey colour table of a 256-colour BMP of width x height whose pixel data
// (data bytes, coded by compression) follows.
std::vector<std::uint8_t> bmp_header(std::uint32_t width, std::uint32_t height,
                                     std::uint32_t compression, std::uint32_t data);

struct ChildRun {
  double seconds;
  int exit_status;
  long peak_rss_kib;
};

// Runs program as a child with standard input, output and error on /dev/null and no display
// server named, so that brixview runs headless; fork rather than posix_spawn, since a vfork
// child's peak memory would include all of its parent's.
ChildRun run_quietly(const std::string& program, const std::vector<std::string>& args);

double median(std::vector<double> values);

}  // namespace bench_files
