// bmpconv and docconv against /bin/cp on the same 256 MiB files, page cache warm, each run as a
// program. Counters: peak_rss_MiB of the child (getrusage), and of_cp, the program's throughput
// as a fraction of cp's in the same run. A child's peak includes the pages it shared with the
// benchmark between fork and exec: BM_SpawnFloor_true shows that floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint32_t kPictureSide = 16384;  // 256-colour, so 256 MiB of pixels
constexpr std::uint64_t kTextLength = 256 * kMiB;

void write_all(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) throw std::runtime_error("cannot write benchmark data");
    done += static_cast<std::size_t>(put);
  }
}

std::vector<std::uint8_t> noise(std::size_t length, std::uint32_t seed) {
  std::vector<std::uint8_t> bytes(length);
  for (std::uint8_t& b : bytes) {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    b = static_cast<std::uint8_t>(seed);
  }
  return bytes;
}

void put(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int length) {
  for (int i = 0; i < length; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The benchmark files, made at start in a temporary folder and removed at the end.
class BenchData {
 public:
  BenchData() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bench-converters-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder = pattern;
    picture = folder / "picture.bmp";
    text = folder / "text.txt";
    output = folder / "out";
    make_picture();
    make_text();
  }
  ~BenchData() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder, picture, text, output;

 private:
  void make_picture() {
    const std::uint32_t pixels = kPictureSide * kPictureSide;
    std::vector<std::uint8_t> header(54 + 1024, 0);
    header[0] = 'B';
    header[1] = 'M';
    put(header, 2, static_cast<std::uint32_t>(header.size()) + pixels, 4);
    put(header, 10, static_cast<std::uint32_t>(header.size()), 4);
    put(header, 14, 40, 4);
    put(header, 18, kPictureSide, 4);
    put(header, 22, kPictureSide, 4);
    put(header, 26, 1, 2);
    put(header, 28, 8, 2);
    put(header, 34, pixels, 4);
    for (int i = 0; i < 256; ++i) put(header, 54 + 4 * i, 0x010203u * i, 4);
    const int fd = ::open(picture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    write_all(fd, header);
    const std::vector<std::uint8_t> block = noise(kMiB, 12345);
    for (std::uint64_t done = 0; done < pixels; done += block.size()) write_all(fd, block);
    ::close(fd);
  }

  // Few carriage returns, all in the first 64 KiB, as a text the page index can hold.
  void make_text() {
    std::vector<std::uint8_t> block = noise(kMiB, 777);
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

struct ChildRun {
  int exit_status;
  long peak_rss_kib;
};

// fork rather than posix_spawn: a vfork child's peak memory would include all of its parent's.
ChildRun run(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot start " + program);
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::execve(program.c_str(), argv.data(), environ);
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
}

// Seconds per run of cp, by data set, for the of_cp counter of the converter that follows it.
std::map<std::string, double>& cp_seconds() {
  static std::map<std::string, double> seconds;
  return seconds;
}

void convert(benchmark::State& state, const std::string& program, const std::string& set,
             const std::filesystem::path& source, bool is_cp) {
  BenchData& d = data();
  const std::uint64_t bytes = std::filesystem::file_size(source);
  run("/bin/cat", {source.string()});  // warm the page cache
  long peak = 0;
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(d.output);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const ChildRun child = run(program, {source.string(), d.output.string()});
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (child.exit_status != 0) state.SkipWithError((program + " failed").c_str());
    peak = std::max(peak, child.peak_rss_kib);
  }
  std::filesystem::remove(d.output);
  const double per_run = total / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
  state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
  if (is_cp) {
    cp_seconds()[set] = per_run;
  } else if (cp_seconds().count(set) != 0) {
    state.counters["of_cp"] = cp_seconds()[set] / per_run;
  }
}

void BM_Picture256MiB_cp(benchmark::State& state) {
  convert(state, "/bin/cp", "picture", data().picture, true);
}
void BM_Picture256MiB_bmpconv(benchmark::State& state) {
  convert(state, BMPCONV_PATH, "picture", data().picture, false);
}
void BM_Text256MiB_cp(benchmark::State& state) {
  convert(state, "/bin/cp", "text", data().text, true);
}
void BM_Text256MiB_docconv(benchmark::State& state) {
  convert(state, DOCCONV_PATH, "text", data().text, false);
}

void BM_SpawnFloor_true(benchmark::State& state) {
  data();  // the spawner as large as in the runs that follow
  long peak = 0;
  for (auto _ : state) peak = std::max(peak, run("/bin/true", {}).peak_rss_kib);
  state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
}

BENCHMARK(BM_SpawnFloor_true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Picture256MiB_cp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Picture256MiB_bmpconv)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Text256MiB_cp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Text256MiB_docconv)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
