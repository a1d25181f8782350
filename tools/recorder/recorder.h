// Runs the demo's screens in-process on the recording display, mode by mode in the order of the
// mode loop, and hands every frame shown at a key wait to the caller. Expects the driver and
// font files in the current directory, as the demo does.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/snapshot/png_snapshot.h"
#include "tools/recorder/recording_display.h"

namespace brix::recorder {

// A drawing loop draws one figure a poll: this many leave the arcs, circles, bars and polygons
// of the drawing screens dense but still one by one on the contact sheets, and keep the
// screens a small part of a recording's time.
constexpr int kDefaultPolls = 250;

// How brix-record compresses frames and contact sheets.
constexpr snapshot::PngCompression kFrameCompression{1, false};

struct RecordOptions {
  std::vector<int> modes;     // in this order; empty: every mode the adapter offers
  int polls = kDefaultPolls;  // "no key" answers before a drawing loop sees its key
  int flight_moves = 40;      // moves of the saucer before its key (one poll per move)
};

// One frame at a key wait, named like mode2-07-PutImageDemo-1: mode, step of the mode loop,
// screen function, and the page within the screen, counted from 1.
struct RecordedFrame {
  std::string name;
  int mode;
  const ScreenFrame& frame;
};

struct RecordHandlers {
  std::function<void(const RecordedFrame&)> frame;
  std::function<void(int mode)> mode_done;  // after the last frame of a mode (may be empty)
};

struct RecordResult {
  std::string error;  // empty on success
  int frames = 0;
  double drawing_seconds = 0;    // in the screens, the handlers' time not counted
  double handler_seconds = 0;    // in the frame handlers (encoding, hashing, thumbnails)
  int64_t virtual_clock_ms = 0;  // what delay advanced
};

// The files the demo loads from the current directory that are missing there.
std::vector<std::string> missing_run_files();

// Records the modes; an error (missing files, a mode the adapter lacks, graphics refused)
// leaves nothing recorded.
RecordResult record(const RecordOptions& options, const RecordHandlers& handlers);

// "mode2-07-PutImageDemo-1"
std::string frame_name(int mode, int step, const char* screen, int page);

}  // namespace brix::recorder
