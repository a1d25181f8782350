// bmpconv and docconv against /bin/cp writing 1 GiB to a file, page cache warm, each run as a
// program: in each of 9 rounds cp and the converter run one after the other (the order turning
// every round), and the medians are compared, so that the load of a shared machine falls on
// both alike. Counters: cp_ms and ms, the medians; of_cp, cp's median over the converter's
// (above 1 the converter is faster); peak_rss_MiB of the converter (getrusage, including the
// pages it shares with the benchmark between fork and exec).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/converters/bench_files.h"

namespace {

using bench_files::bmp_header;
using bench_files::ChildRun;
using bench_files::median;
using bench_files::Noise;
using bench_files::write_all;

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint32_t kPictureSide = 32768;  // 256 colours, so 1 GiB of pixels
constexpr std::uint64_t kTextLength = 1024 * kMiB;
constexpr int kRounds = 9;

// The benchmark files, made at start in a temporary folder and removed at the end.
class BenchData {
 public:
  BenchData() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bench-converters-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder = pattern;
    picture = folder / "picture.bmp";
    detail = folder / "rle8-detail.bmp";
    drawing = folder / "rle8-drawing.bmp";
    text = folder / "text.txt";
    output = folder / "out";
    make_picture();
    make_run_lengths(detail, 64, 2);
    make_run_lengths(drawing, 255, 4);
    make_text();
  }
  ~BenchData() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder, picture, detail, drawing, text, output;

 private:
  void make_picture() {
    const int fd = ::open(picture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    write_all(fd, bmp_header(kPictureSide, kPictureSide, 0, kPictureSide * kPictureSide));
    const std::vector<std::uint8_t> block = Noise(12345).bytes(kMiB);
    for (std::uint64_t done = 0; done < std::uint64_t{kPictureSide} * kPictureSide;
         done += block.size()) {
      write_all(fd, block);
    }
    ::close(fd);
  }

  // Rows of pieces of 3 to longest pixels, one in every absolute_every an absolute run and the
  // others runs of one colour, in random order: fine detail (64, 2: half the pieces absolute,
  // 33 pixels on average) or a drawing of flat areas (255, 4).
  void make_run_lengths(const std::filesystem::path& file, std::uint32_t longest,
                        unsigned absolute_every) {
    Noise noise(999);
    std::vector<std::uint8_t> list;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    write_all(fd,
              bmp_header(kPictureSide, kPictureSide, 1, 0));  // the data size field is not needed
    for (std::uint32_t row = 0; row < kPictureSide; ++row) {
      std::uint32_t x = 0;
      while (x < kPictureSide) {
        const std::uint32_t left = kPictureSide - x;
        const std::uint32_t length =
            std::min<std::uint32_t>(left, 3 + noise.next() % (longest - 2));
        if (noise.next() % absolute_every != 0 || length < 3) {
          list.push_back(static_cast<std::uint8_t>(length));
          list.push_back(noise.next());
        } else {
          list.push_back(0);
          list.push_back(static_cast<std::uint8_t>(length));
          for (std::uint32_t i = 0; i < length; ++i) list.push_back(noise.next());
          if (length % 2 == 1) list.push_back(0);
        }
        x += length;
      }
      list.push_back(0);
      list.push_back(0);
      if (list.size() > 4 * kMiB) {
        write_all(fd, list);
        list.clear();
      }
    }
    list.push_back(0);
    list.push_back(1);
    write_all(fd, list);
    ::close(fd);
  }

  // Few carriage returns, all in the first 64 KiB, as a text the page index can hold.
  void make_text() {
    std::vector<std::uint8_t> block = Noise(777).bytes(kMiB);
    for (std::uint8_t& b : block) b = static_cast<std::uint8_t>(' ' + b % 95);
    std::vector<std::uint8_t> first = block;
    for (std::size_t at = 100; at < 64 * 1024; at += 128) first[at] = '\r';
    const int fd = ::open(text.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    write_all(fd, first);
    for (std::uint64_t done = first.size(); done < kTextLength; done += block.size()) {
      write_all(fd, block);
    }
    ::close(fd);
  }
};

BenchData& data() {
  static BenchData instance;
  return instance;
}

// The converter on source against cp of same_size, a file of the converter's output size.
void against_cp(benchmark::State& state, const std::string& program,
                const std::filesystem::path& source, const std::filesystem::path& same_size) {
  BenchData& d = data();
  bench_files::run_quietly("/bin/cat", {source.string()});  // warm the page cache
  bench_files::run_quietly("/bin/cat", {same_size.string()});
  std::vector<double> cp_seconds, seconds;
  long peak = 0;
  int round = 0;
  for (auto _ : state) {
    // Each run starts with nothing left to write back from the one before.
    const auto cp = [&] {
      std::filesystem::remove(d.output);
      ::sync();
      cp_seconds.push_back(
          bench_files::run_quietly("/bin/cp", {same_size.string(), d.output.string()}).seconds);
    };
    const auto converter = [&] {
      std::filesystem::remove(d.output);
      ::sync();
      const ChildRun child =
          bench_files::run_quietly(program, {source.string(), d.output.string()});
      if (child.exit_status != 0) state.SkipWithError((program + " failed").c_str());
      seconds.push_back(child.seconds);
      peak = std::max(peak, child.peak_rss_kib);
    };
    if (round++ % 2 == 0) {
      cp();
      converter();
    } else {
      converter();
      cp();
    }
    state.SetIterationTime(seconds.back());
  }
  std::filesystem::remove(d.output);
  state.SetBytesProcessed(
      static_cast<std::int64_t>(std::filesystem::file_size(same_size) * state.iterations()));
  state.counters["cp_ms"] = 1000 * median(cp_seconds);
  state.counters["ms"] = 1000 * median(seconds);
  state.counters["of_cp"] = median(cp_seconds) / median(seconds);
  state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
}

void BM_Picture1GiB_bmpconv(benchmark::State& state) {
  against_cp(state, BMPCONV_PATH, data().picture, data().picture);
}
void BM_Rle8DetailTo1GiB_bmpconv(benchmark::State& state) {
  against_cp(state, BMPCONV_PATH, data().detail, data().picture);
}
void BM_Rle8DrawingTo1GiB_bmpconv(benchmark::State& state) {
  against_cp(state, BMPCONV_PATH, data().drawing, data().picture);
}
void BM_Text1GiB_docconv(benchmark::State& state) {
  against_cp(state, DOCCONV_PATH, data().text, data().text);
}

// Rounds of cp and the converter, one after the other.
void rounds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kRounds)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Picture1GiB_bmpconv)->Apply(rounds);
BENCHMARK(BM_Rle8DetailTo1GiB_bmpconv)->Apply(rounds);
BENCHMARK(BM_Rle8DrawingTo1GiB_bmpconv)->Apply(rounds);
BENCHMARK(BM_Text1GiB_docconv)->Apply(rounds);

}  // namespace

BENCHMARK_MAIN();
