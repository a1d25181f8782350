// brixview showing a 1024 x 768 picture: the whole program run headless (start, reading the
// file, entering graphics, the palette and the picture drawn, the end at the first key), and
// the drawing alone in this process. Counter median_ms: the median of the program's runs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <graphics.h>

#include "bench/converters/bench_files.h"
#include "brixview/picture_view.h"
#include "brixview/scrambled_files.h"
#include "platform/display/display.h"
#include "platform/display/headless_display.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A 1024 x 768 256-colour BMP converted by bmpconv, in a temporary folder.
class PictureOnDisk {
 public:
  PictureOnDisk() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bench-brixview-XXXXXX").string();
    // mkdtemp replaces the six X's inside the string itself, so pattern holds the folder's real
    // name only after this call.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    const std::filesystem::path bmp = folder_ / "picture.bmp";
    path = folder_ / "picture.pic";
    const int fd = ::open(bmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // One byte per pixel gives 1024 x 768 = 786432 bytes of data; 1024 is a multiple of 4, so the
    // rows need no padding at their ends.
    bench_files::write_all(fd, bench_files::bmp_header(kWidth, kHeight, 0, kWidth * kHeight));
    // The fixed seed gives the same pixels in every run, so that timings stay comparable.
    bench_files::write_all(fd, bench_files::Noise(4321).bytes(kWidth * kHeight));
    ::close(fd);
    if (bench_files::run_quietly(BMPCONV_PATH, {bmp.string(), path.string()}).exit_status != 0) {
      throw std::runtime_error("bmpconv failed");
    }
  }
  ~PictureOnDisk() { std::filesystem::remove_all(folder_); }
  std::filesystem::path path;

 private:
  std::filesystem::path folder_;
};

// Expects the whole file from a single read: a short count or an error, including that of a
// descriptor that did not open, ends in the exception.
std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
  std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("cannot read the picture");
  }
  ::close(fd);
  return bytes;
}

void BM_ShowPicture1024x768_program(benchmark::State& state) {
  const PictureOnDisk picture;
  std::vector<double> seconds;
  for (auto _ : state) {
    const bench_files::ChildRun run =
        bench_files::run_quietly(BRIXVIEW_PATH, {picture.path.string()});
    if (run.exit_status != 0) state.SkipWithError("brixview failed");
    seconds.push_back(run.seconds);
    // The time reported is the child's own, from before its fork until it is reaped, without the
    // bookkeeping of this loop.
    state.SetIterationTime(seconds.back());
  }
  // Of 21 runs the median is the 11th shortest, so a single slow start does not shift it as it
  // would the mean.
  state.counters["median_ms"] = 1000 * bench_files::median(seconds);
}

void BM_DrawPicture1024x768_in_process(benchmark::State& state) {
  const PictureOnDisk on_disk;
  const std::vector<std::uint8_t> bytes = read_file(on_disk.path);
  // The headless display has to be active before the picture's screen is entered; this, reading
  // and decoding stay outside the timed loop.
  brix::display::set_active(std::make_unique<brix::display::HeadlessDisplay>("", false));
  const auto contents = brixview::read_scrambled_file(bytes);
  // Refers into contents, which must therefore outlive the loop; std::get throws if the file held
  // another kind of content.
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
