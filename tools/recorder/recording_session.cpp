/*
 * Takes each recorded frame through the output steps the options select and turns the outcome into
 * a report and an exit status. prepare must succeed first, since it creates the queue the handlers
 * submit to; recording then calls on_frame and on_mode_done, and finish comes last. The handlers
 * append to frames_ and sheets_ and queue a job for the new element; process and make_sheet leave
 * their results in that element, and a sheet's job waits for its frames' jobs. finish drains the
 * queue before it reads those results, so the elements need no lock.
 */
#include "tools/recorder/recording_session.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/snapshot/png_snapshot.h"
#include "tools/recorder/contact_sheet.h"
#include "tools/recorder/frame_diff.h"
#include "tools/recorder/golden_files.h"

namespace brix::recorder {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One recorded frame and what became of it. The drawing thread fills in the frame; one job
// fills in the rest.
struct RecordingSession::FrameWork {
  enum class Golden { kNotCompared, kSame, kChanged, kNew };

  std::string name;
  int mode = 0;
  int width = 0, height = 0;
  gfx::Surface surface;
  gfx::Palette256 palette{};
  snapshot::RgbImage thumbnail;
  Golden golden = Golden::kNotCompared;
  std::string note;                   // for the report: how it differs and where its pictures are
  std::vector<std::string> failures;  // files that could not be written
  std::promise<void> done;
  // Must stay below done: members are initialised in declaration order, and this one takes its
  // future from that promise.
  std::shared_future<void> finished = done.get_future().share();
};

struct RecordingSession::SheetWork {
  int mode = 0;
  std::vector<FrameWork*> frames;
  bool failed = false;
  std::string path;
};

namespace {

// Joins with commas and no spaces, so {2, 5} gives "2,5"; report_check puts the same text after
// --modes.
std::string modes_text(const std::vector<int>& modes) {
  std::string text;
  for (int m : modes) {
    if (!text.empty()) text += ',';
    text += std::to_string(m);
  }
  return text;
}

// Adds the time since `start` to a counter of the work's processor time.
class TimeInto {
 public:
  explicit TimeInto(std::atomic<int64_t>& total) : total_(total), start_(Clock::now()) {}
  // Running in the destructor counts the early returns of check_golden and update_golden too. The
  // total is atomic because several workers add to it.
  ~TimeInto() {
    total_ += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_).count();
  }
  TimeInto(const TimeInto&) = delete;
  TimeInto& operator=(const TimeInto&) = delete;

 private:
  std::atomic<int64_t>& total_;
  Clock::time_point start_;
};

double seconds(const std::atomic<int64_t>& nanoseconds) {
  return static_cast<double>(nanoseconds.load()) * 1e-9;
}

}  // namespace

RecordingSession::RecordingSession(const CliOptions& options, std::string program, FILE* report)
    : options_(options), program_(std::move(program)), report_(report) {}

// Defined here because the header only declares FrameWork and SheetWork, and destroying the deques
// needs the full types.
RecordingSession::~RecordingSession() = default;

bool RecordingSession::prepare() {
  start_ = Clock::now();
  // When both folders are set, the one to check against wins. With neither set this is empty, and
  // the loop below runs over no modes.
  const std::string& goldens =
      options_.check_goldens.empty() ? options_.update_goldens : options_.check_goldens;
  std::error_code ec;
  for (int mode : goldens.empty() ? std::vector<int>{} : options_.record.modes) {
    std::string error;
    auto names = golden_frame_names(goldens, mode, error);
    if (!names) {
      std::fprintf(stderr, "brix-record: %s\n", error.c_str());
      return false;
    }
    goldens_[mode] = std::move(*names);
    // create_directories returns false both for a folder that already exists and for a failure;
    // only ec tells them apart.
    if (!options_.update_goldens.empty() &&
        !fs::create_directories(golden_mode_dir(goldens, mode), ec) && ec) {
      std::fprintf(stderr, "brix-record: cannot make %s: %s\n",
                   golden_mode_dir(goldens, mode).c_str(), ec.message().c_str());
      return false;
    }
  }
  // A check needs somewhere to put the frames that differ. mkdtemp replaces the X's in pattern
  // itself, so afterwards pattern holds the real folder name.
  if (!options_.check_goldens.empty() && options_.out_dir.empty()) {
    std::string pattern = (fs::temp_directory_path(ec) / "brix-golden-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) {
      std::fprintf(stderr, "brix-record: cannot make a temporary folder %s\n", pattern.c_str());
      return false;
    }
    options_.out_dir = pattern;
    made_out_dir_ = true;
  }
  if (!options_.out_dir.empty() && !fs::create_directories(options_.out_dir, ec) && ec) {
    std::fprintf(stderr, "brix-record: cannot make %s: %s\n", options_.out_dir.c_str(),
                 ec.message().c_str());
    return false;
  }
  // The backlog grows with the thread count: 4 jobs allow 10 waiting frames or sheets. Past that,
  // submit holds up the drawing thread, which limits how many copied surfaces are in memory.
  queue_ = std::make_unique<WorkQueue>(options_.jobs, 2 * options_.jobs + 2);
  return true;
}

// Both handlers capture this, so the session must stay alive and in place for as long as the
// recorder may call them.
RecordHandlers RecordingSession::handlers() {
  return {[this](const RecordedFrame& f) { on_frame(f); },
          [this](int mode) { on_mode_done(mode); }};
}

void RecordingSession::on_frame(const RecordedFrame& f) {
  // Appending to a deque leaves references to its elements valid, so the job and mode_frames_ can
  // keep pointing at this one while more frames arrive.
  FrameWork& work = frames_.emplace_back();
  work.name = f.name;
  work.mode = f.mode;
  work.width = f.frame.surface.width;
  work.height = f.frame.surface.height;
  // Surface and palette are copied because the frame holds only references, and the job may run
  // after the screen has been drawn over.
  work.surface = f.frame.surface;
  work.palette = f.frame.palette;
  mode_frames_.push_back(&work);
  queue_->submit([this, &work] { process(work); });
}

// Sheets need an output folder and are left out when checking, where that folder receives only
// frames that differ.
bool RecordingSession::making_sheets() const {
  return options_.sheets && !options_.out_dir.empty() && options_.check_goldens.empty();
}

// Runs as one job per frame and writes only to that frame's element, apart from the atomic timers.
// When checking, the plain PNG is skipped here because check_golden decides whether the frame is
// worth writing.
void RecordingSession::process(FrameWork& work) {
  const bool checking = !options_.check_goldens.empty();
  if (!options_.out_dir.empty() && !checking) {
    const TimeInto timing(times_.encoding);
    const std::string path = options_.out_dir + "/" + work.name + ".png";
    if (!snapshot::write_png(path, work.surface, work.palette, kFrameCompression))
      work.failures.push_back(path);
  }
  if (making_sheets()) {
    const TimeInto timing(times_.thumbnails);
    work.thumbnail = make_thumbnail(work.surface, work.palette);
  }
  if (checking) {
    check_golden(work);
  } else if (!options_.update_goldens.empty()) {
    update_golden(work);
  }
  work.surface = {};  // the biggest part; the report needs the rest
  // Has to be the last step: it releases make_sheet, which moves the thumbnail out of this
  // element.
  work.done.set_value();
}

// A frame that matches returns before the write at the end, so a run without differences leaves no
// picture behind. New, unreadable and differing cases all fall through to that write.
void RecordingSession::check_golden(FrameWork& work) {
  const TimeInto timing(times_.goldens);
  const std::string actual_path = options_.out_dir + "/" + work.name + ".png";
  IndexedFrame golden;
  // Workers share goldens_ without a lock. prepare made an entry for each mode in the options, so
  // for those modes operator[] finds one and inserts nothing.
  if (goldens_[work.mode].count(work.name) == 0) {
    work.golden = FrameWork::Golden::kNew;
    work.note = "new, not among the goldens; frame " + actual_path;
  } else if (!read_indexed_png(golden_frame_path(options_.check_goldens, work.mode, work.name),
                               golden)) {
    work.golden = FrameWork::Golden::kChanged;
    work.note = "the golden frame is not an 8-bit indexed PNG; frame " + actual_path;
  } else if (frames_match(work.surface, work.palette, golden)) {
    work.golden = FrameWork::Golden::kSame;
    return;
  } else {
    work.golden = FrameWork::Golden::kChanged;
    const FrameDiff diff = diff_frames(work.surface, work.palette, golden);
    const std::string diff_path = options_.out_dir + "/" + work.name + ".diff.png";
    if (!snapshot::write_rgb_png(diff_path, diff.picture, kFrameCompression))
      work.failures.push_back(diff_path);
    // The note grows by parts, for example "12 pixels differ (golden 320x200), 3 palette entries
    // differ; frame ..., diff ...". The size appears only if it changed, the palette part only if
    // its count is above zero.
    work.note = std::to_string(diff.changed_pixels) + " pixels differ";
    if (work.surface.width != golden.surface.width ||
        work.surface.height != golden.surface.height) {
      work.note += " (golden " + std::to_string(golden.surface.width) + "x" +
                   std::to_string(golden.surface.height) + ")";
    }
    if (diff.changed_palette_entries > 0)
      work.note += ", " + std::to_string(diff.changed_palette_entries) + " palette entries differ";
    work.note += "; frame " + actual_path + ", diff (changed pixels in red) " + diff_path;
  }
  if (!snapshot::write_png(actual_path, work.surface, work.palette, kFrameCompression))
    work.failures.push_back(actual_path);
}

void RecordingSession::update_golden(FrameWork& work) {
  const TimeInto timing(times_.goldens);
  const std::string path = golden_frame_path(options_.update_goldens, work.mode, work.name);
  IndexedFrame golden;
  const bool known = goldens_[work.mode].count(work.name) != 0;
  // The file is read only if its name was known at the start. A known golden that cannot be read
  // counts as changed and is written again; an identical one is left untouched on disk.
  if (known && read_indexed_png(path, golden) && frames_match(work.surface, work.palette, golden)) {
    work.golden = FrameWork::Golden::kSame;
    return;
  }
  work.golden = known ? FrameWork::Golden::kChanged : FrameWork::Golden::kNew;
  if (!snapshot::write_png(path, work.surface, work.palette, kGoldenCompression))
    work.failures.push_back(path);
}

void RecordingSession::on_mode_done(int mode) {
  // The list is taken before the early return, so the next mode starts with an empty one even when
  // no sheet is made.
  std::vector<FrameWork*> frames = std::move(mode_frames_);
  mode_frames_.clear();
  if (!making_sheets() || frames.empty()) return;
  SheetWork& sheet = sheets_.emplace_back();
  sheet.mode = mode;
  sheet.frames = std::move(frames);
  sheet.path = options_.out_dir + "/contact-mode" + std::to_string(mode) + ".png";
  queue_->submit([this, &sheet] { make_sheet(sheet); });
}

void RecordingSession::make_sheet(SheetWork& work) {
  // Jobs start in the order they were handed in, so the frames' jobs have all started by now
  // and waiting for them cannot hold up the work they wait for.
  for (FrameWork* frame : work.frames) frame->finished.wait();
  // Starts after the waiting, so the contact sheet time covers only composing and writing.
  const TimeInto timing(times_.sheets);
  char title[96];
  std::snprintf(title, sizeof title, "BRIXDEMO mode %d: %d x %d, 256 colours", work.mode,
                work.frames.front()->width, work.frames.front()->height);
  ContactSheet sheet(title);
  for (FrameWork* frame : work.frames) sheet.add(frame->name, std::move(frame->thumbnail));
  work.failed = !write_sheet_png(work.path, sheet.compose(font_), kFrameCompression);
}

// Returns 2 when recording failed or a file could not be written or removed, 1 when a check found
// differences, and 0 otherwise.
int RecordingSession::finish(const RecordResult& result) {
  // Comes before any result is read: after it, no job is still writing to frames_ or sheets_.
  queue_->drain();
  if (!result.error.empty()) {
    std::fprintf(stderr, "brix-record: %s\n", result.error.c_str());
    return 2;
  }
  bool failed = false;
  for (const FrameWork& work : frames_) {
    for (const std::string& path : work.failures) {
      std::fprintf(stderr, "brix-record: cannot write %s\n", path.c_str());
      failed = true;
    }
  }
  for (const SheetWork& sheet : sheets_) {
    if (!sheet.failed) continue;
    std::fprintf(stderr, "brix-record: cannot write %s\n", sheet.path.c_str());
    failed = true;
  }
  // Leaving here keeps report_update from deleting old goldens after a run in which some file
  // could not be written.
  if (failed) return 2;

  std::fprintf(report_, "brix-record: %d frames of modes %s", result.frames,
               modes_text(options_.record.modes).c_str());
  if (!options_.out_dir.empty() && options_.check_goldens.empty())
    std::fprintf(report_, " in %s", options_.out_dir.c_str());
  // The work times are summed over the threads and can exceed the total: 4 threads busy for 1 s
  // each add up to 4 s.
  std::fprintf(
      report_,
      "\n  %.3f s in all: screens %.3f s; on %d threads besides, encoding %.3f s, thumbnails "
      "%.3f s, goldens %.3f s, contact sheets %.3f s; virtual clock %.1f s\n",
      std::chrono::duration<double>(Clock::now() - start_).count(), result.drawing_seconds,
      options_.jobs, seconds(times_.encoding), seconds(times_.thumbnails), seconds(times_.goldens),
      seconds(times_.sheets), static_cast<double>(result.virtual_clock_ms) / 1000.0);
  if (!options_.update_goldens.empty()) return report_update();
  if (!options_.check_goldens.empty()) return report_check();
  return 0;
}

// Whatever stays in gone was a golden before but was not recorded this time, and its file is
// deleted. With goldens a, b, c and frames a, b, d, c is removed and d is counted as new.
int RecordingSession::report_update() {
  for (int mode : options_.record.modes) {
    int changed = 0, added = 0, same = 0;
    std::set<std::string> gone = goldens_[mode];
    for (const FrameWork& work : frames_) {
      if (work.mode != mode) continue;
      gone.erase(work.name);
      same += work.golden == FrameWork::Golden::kSame;
      changed += work.golden == FrameWork::Golden::kChanged;
      added += work.golden == FrameWork::Golden::kNew;
      if (work.golden == FrameWork::Golden::kChanged || work.golden == FrameWork::Golden::kNew) {
        std::fprintf(report_, "  %s %s\n",
                     work.golden == FrameWork::Golden::kNew ? "new    " : "changed",
                     golden_frame_path(options_.update_goldens, mode, work.name).c_str());
      }
    }
    for (const std::string& name : gone) {
      const std::string path = golden_frame_path(options_.update_goldens, mode, name);
      std::error_code ec;
      // remove also returns false for a file that is already missing; without an error code that
      // is no failure.
      if (!fs::remove(path, ec) && ec) {
        std::fprintf(stderr, "brix-record: cannot remove %s: %s\n", path.c_str(),
                     ec.message().c_str());
        return 2;
      }
      std::fprintf(report_, "  removed %s\n", path.c_str());
    }
    std::fprintf(report_, "  mode %d: %d changed, %d new, %zu removed, %d unchanged in %s\n", mode,
                 changed, added, gone.size(), same,
                 golden_mode_dir(options_.update_goldens, mode).c_str());
  }
  return 0;
}

// Collects one line per difference: first the frames that are new or changed, in recording order,
// then the goldens of each mode that no frame matched by name. No lines means success.
int RecordingSession::report_check() {
  std::vector<std::string> lines;
  for (const FrameWork& work : frames_) {
    if (work.golden == FrameWork::Golden::kSame) continue;
    lines.push_back("  " + work.name + ": " + work.note);
  }
  for (int mode : options_.record.modes) {
    std::set<std::string> gone = goldens_[mode];
    for (const FrameWork& work : frames_)
      if (work.mode == mode) gone.erase(work.name);
    for (const std::string& name : gone)
      lines.push_back("  " + name + ": golden frame no longer recorded");
  }
  if (lines.empty()) {
    if (made_out_dir_) {
      std::error_code ec;
      // Only a temporary folder made by prepare is removed. remove deletes a folder only when it
      // is empty, as it is when every frame matched, and an error is ignored.
      fs::remove(options_.out_dir, ec);
    }
    std::fprintf(report_, "  every frame matches the goldens in %s\n",
                 options_.check_goldens.c_str());
    return 0;
  }
  std::fprintf(report_, "brix-record: %zu %s from the goldens in %s:\n", lines.size(),
               lines.size() == 1 ? "frame differs" : "frames differ",
               options_.check_goldens.c_str());
  for (const std::string& line : lines) std::fprintf(report_, "%s\n", line.c_str());
  // The suggested command repeats the polls and moves only where they differ from the defaults, so
  // that it records the same frames as this run.
  std::string options = "--modes " + modes_text(options_.record.modes);
  if (options_.record.polls != kDefaultPolls)
    options += " --polls " + std::to_string(options_.record.polls);
  if (options_.record.flight_moves != RecordOptions{}.flight_moves)
    options += " --moves " + std::to_string(options_.record.flight_moves);
  std::fprintf(report_,
               "If the change is intended, look at the frames, then refresh the goldens with:\n"
               "  %s %s --update-goldens %s\n",
               program_.c_str(), options.c_str(), options_.check_goldens.c_str());
  return 1;
}

}  // namespace brix::recorder
