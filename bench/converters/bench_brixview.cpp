// brixview showing a 1024 x 768 picture: the whole program run headless (start, reading the
// file, entering graphics, the palette and the picture drawn, the end at the first key), and
// the drawing alone in this process. Counter median_ms: the median of the program's runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <graphics.h>

#include "brixview/picture_view.h"
#include "brixview/scrambled_files.h"
#include "platform/display/display.h"
#include "platform/display/headless_display.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A 256-colour picture file of kWidth x kHeight, laid out as bmpconv writes one.
std::vector<std::uint8_t> picture_file() {
  std::vector<std::uint8_t> file{8 ^ 0x5A,
                                 (kWidth & 0xFF) ^ 0x5A,
                                 (kWidth >> 8) ^ 0x5A,
                                 (kHeight & 0xFF) ^ 0x5A,
                                 (kHeight >> 8) ^ 0x5A,
                                 246,
                                 24,
                                 20,
                                 26,
                                 16,
                                 31};
  for (int i = 0; i < 768; ++i) file.push_back(static_cast<std::uint8_t>((i * 7) ^ 0x5A));
  for (int i = 0; i < kWidth * kHeight; ++i) file.push_back(static_cast<std::uint8_t>(i * 31 / 7));
  return file;
}

class PictureOnDisk {
 public:
  PictureOnDisk() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bench-brixview-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    path = folder_ / "picture.pic";
    const std::vector<std::uint8_t> bytes = picture_file();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      throw std::runtime_error("cannot write the picture");
    }
    ::close(fd);
  }
  ~PictureOnDisk() { std::filesystem::remove_all(folder_); }
  std::filesystem::path path;

 private:
  std::filesystem::path folder_;
};

// Runs brixview headless: no display server, standard input and output /dev/null.
double run_headless(const std::string& file) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot start brixview");
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_RDWR);
    ::dup2(quiet, STDIN_FILENO);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::execl(BRIXVIEW_PATH, BRIXVIEW_PATH, file.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("brixview failed");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ShowPicture1024x768_program(benchmark::State& state) {
  const PictureOnDisk picture;
  std::vector<double> seconds;
  for (auto _ : state) {
    seconds.push_back(run_headless(picture.path.string()));
    state.SetIterationTime(seconds.back());
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_ms"] = 1000 * seconds[seconds.size() / 2];
}

void BM_DrawPicture1024x768_in_process(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = picture_file();
  brix::display::set_active(std::make_unique<brix::display::HeadlessDisplay>("", false));
  const auto contents = brixview::read_scrambled_file(bytes);
  const auto& picture = std::get<brixview::Picture>(contents);
  brixview::enter_picture_screen(picture);
  for (auto _ : state) {
    brixview::draw_picture(picture, 0, 0);
    benchmark::DoNotOptimize(getpixel(kWidth - 1, kHeight - 1));
  }
  closegraph();
}

BENCHMARK(BM_ShowPicture1024x768_program)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPicture1024x768_in_process)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
