#include "recorder.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "demo.h"
#include "display.h"
#include "dosrt.h"
#include "screen_table.h"
#include "test_seam.h"

namespace brix::recorder {
namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Which screen is running, so a frame knows its name.
struct Position {
  int mode = 0;
  const Screen* screen = nullptr;
  int page = 0;
};

}  // namespace

std::string frame_name(int mode, int step, const char* screen, int page) {
  char name[96];
  std::snprintf(name, sizeof name, "mode%d-%02d-%s-%d", mode, step, screen, page);
  return name;
}

std::vector<std::string> missing_run_files() {
  std::vector<std::string> missing;
  for (const char* file : {"BRIX256.BGI", "TRIP.CHR", "LITT.CHR", "SANS.CHR", "GOTH.CHR"})
    if (!std::filesystem::is_regular_file(file)) missing.emplace_back(file);
  return missing;
}

RecordResult record(const RecordOptions& options, const RecordHandlers& handlers) {
  RecordResult result;
  const std::vector<std::string> missing = missing_run_files();
  if (!missing.empty()) {
    std::string cwd = std::filesystem::current_path().string();
    result.error = "the run directory " + cwd + " lacks";
    for (const std::string& f : missing) result.error += " " + f;
    return result;
  }
  console::VgaFont font;
  if (!font.load(console::VgaFont::kDefaultPath)) {
    result.error =
        std::string("cannot read the text screen font ") + console::VgaFont::kDefaultPath;
    return result;
  }

  Position at;
  Clock::duration in_handlers{};
  auto on_key_wait = [&](const ScreenFrame& frame) {
    const auto start = Clock::now();
    ++at.page;
    handlers.frame(RecordedFrame{frame_name(at.mode, at.screen->step, at.screen->name, at.page),
                                 at.mode, frame});
    ++result.frames;
    in_handlers += Clock::now() - start;
  };
  auto owned = std::make_unique<RecordingDisplay>(on_key_wait, font);
  RecordingDisplay& display = *owned;
  display::set_active(std::move(owned));

  // A fresh program's generator, so one process can record twice with the same result.
  dosrt::srand(1);
  getmodenumber();
  std::vector<int> modes = options.modes;
  if (modes.empty())
    for (int m = 0; m <= ModeNumber; ++m) modes.push_back(m);
  for (int m : modes) {
    if (m < 0 || m > ModeNumber) {
      result.error = "mode " + std::to_string(m) +
                     " is not offered; the adapter's modes are 0 to " + std::to_string(ModeNumber);
    }
  }
  if (result.error.empty()) {
    GraphDriver = static_cast<int16_t>(installuserdriver("BRIX256", detectBRIX));
    GraphMode = 0;
    initgraph(&GraphDriver, &GraphMode, "");
    ErrorCode = static_cast<int16_t>(graphresult());
    if (ErrorCode != grOk)
      result.error = std::string("graphics refused: ") + grapherrormsg(ErrorCode);
  }
  if (result.error.empty()) {
    const auto start = Clock::now();
    for (int m : modes) {
      at.mode = m;
      GraphMode = static_cast<int16_t>(m);
      Initialize();
      for (const Screen& screen : pass_screens()) {
        at.screen = &screen;
        at.page = 0;
        display.set_polls_before_key(screen.loop == Screen::Loop::kFlight ? options.flight_moves
                                                                          : options.polls);
        screen.run();
      }
      if (handlers.mode_done) {
        const auto done = Clock::now();
        handlers.mode_done(m);
        in_handlers += Clock::now() - done;
      }
    }
    closegraph();
    const double total = seconds_since(start);
    result.handler_seconds = std::chrono::duration<double>(in_handlers).count();
    result.drawing_seconds = total - result.handler_seconds;
    result.virtual_clock_ms = display.clock_ms();
  }
  // The recording display refers to this call's handlers: leave a harmless one behind.
  display::use_headless("");
  return result;
}

}  // namespace brix::recorder
