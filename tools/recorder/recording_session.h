// What brix-record does with the frames: writes them as indexed PNG, makes the contact sheets,
// and checks or refreshes the golden frames. The drawing thread only copies each frame; the
// encoding and comparing run on a work queue. Every file depends only on its frame, so the
// files are the same whatever the number of threads, and the report lists frames in recording
// order.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/console/vga_font.h"
#include "tools/recorder/cli_options.h"
#include "tools/recorder/recorder.h"
#include "tools/recorder/work_queue.h"

namespace brix::recorder {

class RecordingSession {
 public:
  // `program` is how the update command names this program; the report goes to `report`.
  RecordingSession(const CliOptions& options, std::string program, FILE* report = stdout);
  ~RecordingSession();

  // Reads which golden frames there are and makes the output folders; false with a message
  // printed.
  bool prepare();
  RecordHandlers handlers();
  // Waits for the queued work, reports, and refreshes or checks the goldens; the exit status.
  int finish(const RecordResult& result);

 private:
  struct FrameWork;
  struct SheetWork;
  // Processor time of the queued work, in nanoseconds, summed over the threads.
  struct WorkTimes {
    std::atomic<int64_t> encoding{0}, thumbnails{0}, goldens{0}, sheets{0};
  };

  bool making_sheets() const;
  void on_frame(const RecordedFrame& frame);
  void on_mode_done(int mode);
  void process(FrameWork& work);
  void check_golden(FrameWork& work);
  void update_golden(FrameWork& work);
  void make_sheet(SheetWork& sheet);
  int report_check();
  int report_update();

  CliOptions options_;
  std::string program_;
  FILE* report_;
  console::VgaFont font_;
  std::map<int, std::set<std::string>> goldens_;  // per mode, when checking or updating
  bool made_out_dir_ = false;                     // a temporary folder of our own
  std::chrono::steady_clock::time_point start_;
  WorkTimes times_;
  std::deque<FrameWork> frames_;
  std::deque<SheetWork> sheets_;
  std::vector<FrameWork*> mode_frames_;  // of the mode being recorded, for its sheet
  std::unique_ptr<WorkQueue> queue_;     // last: its threads end before the work they use
};

}  // namespace brix::recorder
