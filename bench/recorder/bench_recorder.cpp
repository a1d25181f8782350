// Recording all five modes as brix-record does, run from the run directory (scripts/bench.sh
// does). Side by side: the whole recording (screens, frames, contact sheets) on 0 to 4 threads
// beside the drawing, the screens alone, and the frames' encoding alone in the zlib choices
// that were weighed for indexed frames.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/snapshot/png_snapshot.h"
#include "tests/support/temp_folder.h"
#include "tools/recorder/recorder.h"
#include "tools/recorder/recording_session.h"

namespace {

namespace fs = std::filesystem;
using brix::recorder::RecordedFrame;
using brix::recorder::RecordOptions;
using brix::snapshot::PngCompression;

bool can_record(benchmark::State& state) {
  if (brix::recorder::missing_run_files().empty()) return true;
  state.SkipWithError("run from the run directory (the driver and font files are missing)");
  return false;
}

uintmax_t bytes_in(const fs::path& folder) {
  uintmax_t bytes = 0;
  for (const auto& entry : fs::directory_iterator(folder)) bytes += entry.file_size();
  return bytes;
}

// brix-record --jobs N --out DIR: every frame and the five contact sheets.
void BM_RecordFiveModes(benchmark::State& state) {
  if (!can_record(state)) return;
  std::unique_ptr<FILE, int (*)(FILE*)> quiet(std::fopen("/dev/null", "w"), &std::fclose);
  uintmax_t bytes = 0;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const brix::test::TempFolder out("brix-bench-recorder");
    brix::recorder::CliOptions options;
    options.out_dir = out.path().string();
    options.jobs = static_cast<int>(state.range(0));
    for (int mode = 0; mode <= 4; ++mode) options.record.modes.push_back(mode);
    state.ResumeTiming();
    brix::recorder::RecordingSession session(options, "brix-record", quiet.get());
    if (!session.prepare()) {
      state.SkipWithError("cannot prepare the recording");
      return;
    }
    const brix::recorder::RecordResult result =
        brix::recorder::record(options.record, session.handlers());
    if (session.finish(result) != 0) {
      state.SkipWithError("the recording failed");
      return;
    }
    state.PauseTiming();
    frames = result.frames;
    bytes = bytes_in(out.path());
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["MB_written"] = static_cast<double>(bytes) / 1e6;
}

// The screens of five modes, frames handed over but not kept.
void BM_ScreensOnly(benchmark::State& state) {
  if (!can_record(state)) return;
  for (auto _ : state) brix::recorder::record(RecordOptions{}, {[](const RecordedFrame&) {}, {}});
}

struct Frame {
  std::string name;
  brix::gfx::Surface surface;
  brix::gfx::Palette256 palette;
};

const std::vector<Frame>& five_mode_frames() {
  static const std::vector<Frame> frames = [] {
    std::vector<Frame> all;
    brix::recorder::record(RecordOptions{},
                           {[&](const RecordedFrame& f) {
                              all.push_back({f.name, f.frame.surface, f.frame.palette});
                            },
                            {}});
    return all;
  }();
  return frames;
}

// The 165 frames of five modes encoded one after the other: zlib's level (-1 its default) and
// whether it matches runs only.
void BM_EncodeFrames(benchmark::State& state) {
  if (!can_record(state)) return;
  const PngCompression compression{static_cast<int>(state.range(0)), state.range(1) != 0};
  const std::vector<Frame>& frames = five_mode_frames();
  const brix::test::TempFolder out("brix-bench-encode");
  uintmax_t bytes = 0;
  for (auto _ : state) {
    for (const Frame& f : frames) {
      const std::string path = (out / (f.name + ".png")).string();
      brix::snapshot::write_png(path, f.surface, f.palette, compression);
    }
    state.PauseTiming();
    bytes = bytes_in(out.path());
    state.ResumeTiming();
  }
  state.counters["MB_written"] = static_cast<double>(bytes) / 1e6;
}

}  // namespace

BENCHMARK(BM_RecordFiveModes)
    ->ArgName("jobs")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ScreensOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeFrames)
    ->ArgNames({"level", "runs"})
    ->Args({-1, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({6, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
