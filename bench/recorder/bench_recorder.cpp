// Recording all five modes, run from the run directory (scripts/bench.sh does). Side by side:
// the screens alone, the encoding alone at several zlib levels, and the whole recording.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "frame_hash.h"
#include "png_snapshot.h"
#include "recorder.h"

namespace {

namespace fs = std::filesystem;
using brix::recorder::RecordedFrame;
using brix::recorder::RecordHandlers;
using brix::recorder::RecordOptions;
using brix::recorder::RecordResult;
using Clock = std::chrono::steady_clock;

const RecordOptions kAllModes{};  // every mode, default polls and moves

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

// The screens of five modes, frames handed over but not kept.
void BM_ScreensOnly(benchmark::State& state) {
  if (!can_record(state)) return;
  int frames = 0;
  for (auto _ : state) {
    const RecordResult r = brix::recorder::record(kAllModes, {[](const RecordedFrame&) {}, {}});
    frames = r.frames;
  }
  state.counters["frames"] = frames;
}

// Encoding the frames of five modes, without drawing them.
void BM_EncodeOnly(benchmark::State& state) {
  if (!can_record(state)) return;
  const int level = static_cast<int>(state.range(0));
  const std::vector<Frame>& frames = five_mode_frames();
  const fs::path dir = scratch_dir();
  uintmax_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const Frame& f : frames) {
      const std::string path = (dir / (f.name + ".png")).string();
      brix::snapshot::write_png(path, f.surface, f.palette, level);
      bytes += fs::file_size(path);
    }
  }
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["MB_written"] = static_cast<double>(bytes) / 1e6;
}

// The whole recording as brix-record does it: screens, hashes and PNG frames.
void BM_RecordFiveModes(benchmark::State& state) {
  if (!can_record(state)) return;
  const int level = static_cast<int>(state.range(0));
  const fs::path dir = scratch_dir();
  double drawing = 0, encoding = 0;
  for (auto _ : state) {
    Clock::duration in_png{};
    const RecordResult r = brix::recorder::record(
        kAllModes,
        {[&](const RecordedFrame& f) {
           benchmark::DoNotOptimize(brix::recorder::frame_hash(f.frame.surface, f.frame.palette));
           const auto start = Clock::now();
           brix::snapshot::write_png((dir / (f.name + ".png")).string(), f.frame.surface,
                                     f.frame.palette, level);
           in_png += Clock::now() - start;
         },
         {}});
    drawing += r.drawing_seconds;
    encoding += std::chrono::duration<double>(in_png).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["drawing_s"] = drawing / n;
  state.counters["encoding_s"] = encoding / n;
  state.counters["drawing_per_encoding"] = encoding > 0 ? drawing / encoding : 0;
}

}  // namespace

BENCHMARK(BM_ScreensOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeOnly)
    ->Arg(brix::snapshot::kDefaultCompression)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordFiveModes)
    ->Arg(brix::snapshot::kDefaultCompression)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
