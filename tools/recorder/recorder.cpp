/*
 * Makes a display that calls back at key waits the active one, then runs every screen of each
 * requested mode on it. One Position ties the parts together: the loops set its mode and screen,
 * the callback advances its page and names the frame from it, and the exit hook reads it through
 * g_recording. The active display, standard output, the random generator and the graphics globals
 * belong to the whole process, so two recordings must not overlap.
 */
#include "tools/recorder/recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "demo/shell/demo.h"
#include "platform/display/display.h"
#include "platform/display/headless_display.h"
#include "platform/runtime/dosrt.h"
#include "tools/recorder/screen_table.h"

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

// The screen being recorded, for the message when the demo ends the process itself (a font it
// cannot load makes the frame functions exit).
const Position* g_recording = nullptr;

// Runs at process exit. exit() does not unwind the stack, so the Position inside record() is still
// alive here; after a completed recording the pointer is null and nothing is printed. The message
// uses stderr, which QuietStdout leaves alone.
void report_early_exit() {
  if (g_recording == nullptr || g_recording->screen == nullptr) return;
  std::fprintf(stderr, "brix-record: the demo ended the process in mode %d, screen %s\n",
               g_recording->mode, g_recording->screen->name);
}

// The demo's console lines (the text screen's) belong in the frames, not in the recorder's
// output: standard output goes to /dev/null while the screens run.
class QuietStdout {
 public:
  QuietStdout() {
    // Text still buffered from before must reach the real output, not /dev/null.
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    // Redirects only when the original was saved, as there would be no way back otherwise.
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDOUT_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStdout() {
    // Pushes the demo's buffered lines into /dev/null before the real output returns; after the
    // dup2 they would appear there.
    std::fflush(stdout);
    if (saved_ < 0) return;
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  QuietStdout(const QuietStdout&) = delete;
  QuietStdout& operator=(const QuietStdout&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::string frame_name(int mode, int step, const char* screen, int page) {
  char name[96];
  // The step is padded to two digits so that names sort in running order, 07 before 10. A name
  // longer than 95 characters is cut.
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
  const console::VgaFont font;

  Position at;
  Clock::duration in_handlers{};
  auto on_key_wait = [&](const ScreenFrame& frame) {
    const auto start = Clock::now();
    // Counted before the name is made, so a screen's first frame is page 1.
    ++at.page;
    handlers.frame(RecordedFrame{frame_name(at.mode, at.screen->step, at.screen->name, at.page),
                                 at.mode, frame});
    ++result.frames;
    // Handlers run in the middle of a screen, so their time is summed here and taken off the total
    // at the end.
    in_handlers += Clock::now() - start;
  };
  auto owned = std::make_unique<RecordingDisplay>(on_key_wait, font);
  // Ownership moves to the display module on the next line; this reference stays usable while that
  // display is the active one.
  RecordingDisplay& display = *owned;
  display::set_active(std::move(owned));

  // A fresh program's generator, so one process can record twice with the same result.
  dosrt::srand(1);
  getmodenumber();
  std::vector<int> modes = options.modes;
  if (modes.empty())
    for (int m = 0; m <= ModeNumber; ++m) modes.push_back(m);
  // All modes are checked before graphics start, so one bad number stops the run with no frame
  // recorded. With several bad ones, the message names the last.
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
    // A static initialiser runs once, so repeated recordings in one process register the hook a
    // single time.
    static const bool registered = std::atexit(report_early_exit) == 0;
    (void)registered;
    g_recording = &at;
    QuietStdout quiet;
    const auto start = Clock::now();
    for (int m : modes) {
      at.mode = m;
      GraphMode = static_cast<int16_t>(m);
      Initialize();
      for (const Screen& screen : pass_screens()) {
        at.screen = &screen;
        at.page = 0;
        // The count is set anew for each screen: with the defaults, a flight screen gets 40 polls
        // before its key and the others 250.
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
    // With 10 seconds in total and 4 in handlers, drawing took 6.
    result.drawing_seconds = total - result.handler_seconds;
    result.virtual_clock_ms = display.clock_ms();
    // The Position is a local of this call; an exit after the return must not find a pointer to
    // it.
    g_recording = nullptr;
  }
  // The recording display refers to this call's handlers: leave a harmless one behind.
  display::set_active(std::make_unique<display::HeadlessDisplay>("", false));
  return result;
}

}  // namespace brix::recorder
