// Recording all five modes, run from the run directory (scripts/bench.sh does). Side by side:
// the screens alone at the default polls and at the former 2000, the encoding alone at several
// zlib levels, and the whole recording at the frames' level and at the fastest. Time is taken
// by the wall clock and by the thread's processor clock, which other work on a shared machine
// does not inflate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/snapshot/png_snapshot.h"
#include "tools/recorder/contact_sheet.h"
#include "tools/recorder/recorder.h"

namespace {

namespace fs = std::filesystem;
using brix::recorder::RecordedFrame;
using brix::recorder::RecordHandlers;
using brix::recorder::RecordOptions;
using brix::recorder::RecordResult;
using Clock = std::chrono::steady_clock;

constexpr int kFormerDefaultPolls = 2000;

const RecordOptions kAllModes{};  // every mode, default polls and moves

double thread_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Frame {
  std::string name;
  brix::gfx::Surface surface;
  brix::gfx::Palette256 palette;
};

bool can_record(benchmark::State& state) {
  const auto missing = brix::recorder::missing_run_files();
  if (missing.empty()) return true;
  state.SkipWithError("run from the run directory (the driver and font files are missing)");
  return false;
}

const std::vector<Frame>& five_mode_frames() {
  static const std::vector<Frame> frames = [] {
    std::vector<Frame> all;
    brix::recorder::record(kAllModes, {[&](const RecordedFrame& f) {
                                         all.push_back({f.name, f.frame.surface, f.frame.palette});
                                       },
                                       {}});
    return all;
  }();
  return frames;
}

fs::path scratch_dir() {
  const fs::path dir = fs::temp_directory_path() / "brix_bench_recorder";
  fs::create_directories(dir);
  return dir;
}

// The screens of five modes at the given polls, frames handed over but not kept.
void BM_ScreensOnly(benchmark::State& state) {
  if (!can_record(state)) return;
  RecordOptions options = kAllModes;
  options.polls = static_cast<int>(state.range(0));
  int frames = 0;
  for (auto _ : state) {
    const RecordResult r = brix::recorder::record(options, {[](const RecordedFrame&) {}, {}});
    frames = r.frames;
  }
  state.counters["frames"] = frames;
}

// Encoding the frames of five modes, without drawing them.
void BM_EncodeOnly(benchmark::State& state) {
  if (!can_record(state)) return;
  const brix::snapshot::PngCompression compression{static_cast<int>(state.range(0)),
                                                   state.range(1) != 0};
  const std::vector<Frame>& frames = five_mode_frames();
  const fs::path dir = scratch_dir();
  uintmax_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const Frame& f : frames) {
      const std::string path = (dir / (f.name + ".png")).string();
      brix::snapshot::write_png(path, f.surface, f.palette, compression);
      bytes += fs::file_size(path);
    }
  }
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["MB_written"] = static_cast<double>(bytes) / 1e6;
}

// The whole recording as brix-record does it: screens, hashes, PNG frames and contact sheets.
// The target: drawing under a tenth of encoding, by either clock.
void BM_RecordFiveModes(benchmark::State& state) {
  if (!can_record(state)) return;
  const int level = static_cast<int>(state.range(0));
  const fs::path dir = scratch_dir();
  const brix::console::VgaFont font;
  double drawing = 0, encoding = 0, drawing_cpu = 0, encoding_cpu = 0, total = 0;
  for (auto _ : state) {
    Clock::duration in_png{};
    double handlers_cpu = 0, png_cpu = 0;
    std::map<int, std::unique_ptr<brix::recorder::ContactSheet>> sheets;
    const auto start_all = Clock::now();
    const double start_cpu = thread_cpu_seconds();
    const RecordResult r = brix::recorder::record(
        kAllModes, {[&](const RecordedFrame& f) {
                      const double handler_start = thread_cpu_seconds();
                      const auto start = Clock::now();
                      const double png_start = thread_cpu_seconds();
                      brix::snapshot::write_png((dir / (f.name + ".png")).string(), f.frame.surface,
                                                f.frame.palette, {level});
                      const double png_end = thread_cpu_seconds();
                      in_png += Clock::now() - start;
                      png_cpu += png_end - png_start;
                      auto& sheet = sheets[f.mode];
                      if (!sheet)
                        sheet = std::make_unique<brix::recorder::ContactSheet>(
                            "mode " + std::to_string(f.mode));
                      sheet->add(f.name, f.frame.surface, f.frame.palette);
                      handlers_cpu += thread_cpu_seconds() - handler_start;
                    },
                    [&](int mode) {
                      const double sheet_start = thread_cpu_seconds();
                      const std::string path =
                          (dir / ("contact-mode" + std::to_string(mode) + ".png")).string();
                      brix::recorder::write_sheet_png(path, sheets[mode]->compose(font));
                      sheets.erase(mode);
                      handlers_cpu += thread_cpu_seconds() - sheet_start;
                    }});
    total += std::chrono::duration<double>(Clock::now() - start_all).count();
    drawing += r.drawing_seconds;
    encoding += std::chrono::duration<double>(in_png).count();
    drawing_cpu += thread_cpu_seconds() - start_cpu - handlers_cpu;
    encoding_cpu += png_cpu;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["total_s"] = total / n;
  state.counters["drawing_s"] = drawing / n;
  state.counters["encoding_s"] = encoding / n;
  state.counters["drawing_per_encoding"] = encoding > 0 ? drawing / encoding : 0;
  state.counters["cpu_drawing_s"] = drawing_cpu / n;
  state.counters["cpu_encoding_s"] = encoding_cpu / n;
  state.counters["cpu_drawing_per_encoding"] = encoding_cpu > 0 ? drawing_cpu / encoding_cpu : 0;
}

}  // namespace

BENCHMARK(BM_ScreensOnly)
    ->Arg(brix::recorder::kDefaultPolls)
    ->Arg(kFormerDefaultPolls)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeOnly)
    ->Args({-1, 0})
    ->Args({1, 0})
    ->Args({6, 0})
    ->Args({9, 0})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Args({6, 1})
    ->Args({9, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordFiveModes)->Arg(-1)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
