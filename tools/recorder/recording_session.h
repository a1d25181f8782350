// What brix-record does with the frames: writes them as indexed PNG, keeps thumbnails for the
// contact sheets, hashes them for the golden files, and checks or updates those.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "tools/recorder/cli_options.h"
#include "tools/recorder/contact_sheet.h"
#include "tools/recorder/golden_files.h"
#include "tools/recorder/recorder.h"

namespace brix::recorder {

class RecordingSession {
 public:
  // `program` is how the update command names this program.
  RecordingSession(const CliOptions& options, std::string program);

  // Reads the golden files to check and makes the output folder; false with a message printed.
  bool prepare();
  RecordHandlers handlers();
  // Writes the golden files or reports the differences; the exit status.
  int finish(const RecordResult& result);

 private:
  void on_frame(const RecordedFrame& frame);
  void on_mode_done(int mode);
  void note_difference(const RecordedFrame& frame, const std::string& hash);

  CliOptions options_;
  std::string program_;
  console::VgaFont font_;
  std::map<int, GoldenEntries> expected_;  // per mode, when checking
  std::map<int, GoldenEntries> actual_;
  std::map<int, std::unique_ptr<ContactSheet>> sheets_;
  std::vector<std::string> difference_lines_;
  std::vector<std::string> failures_;                  // files that could not be written
  std::chrono::steady_clock::duration encoding_{};     // frames
  std::chrono::steady_clock::duration sheets_time_{};  // composing and writing the sheets
};

}  // namespace brix::recorder
