// brix-record: records BRIXDEMO's screens headless, as frames, contact sheets and golden hashes.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "demo/shell/demo.h"
#include "tools/recorder/cli_options.h"
#include "tools/recorder/recorder.h"
#include "tools/recorder/recording_session.h"

namespace {

// How the update command names this program: its path as started, made absolute.
std::string program_path(const char* argv0) {
  // If the current directory cannot be determined, the name goes through as it was typed.
  std::error_code ec;
  const auto path = std::filesystem::absolute(argv0, ec);
  return ec ? std::string(argv0) : path.lexically_normal().string();
}

}  // namespace

// Exit status 2 means the recording never started, 0 follows --help, and otherwise the session's
// finish decides.
int main(int argc, char** argv) {
  using namespace brix::recorder;
  std::string error;
  auto options = parse_cli(argc, argv, BRIX_RECORDER_RUN_DIR, error);
  if (!options) {
    std::fprintf(stderr, "brix-record: %s\n%s", error.c_str(), usage_text().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(usage_text().c_str(), stdout);
    return 0;
  }
  getmodenumber();
  // Without a mode on the command line all are recorded: a ModeNumber of 2 gives 0, 1 and 2. The
  // list is filled before the session is built, so the session sees the actual modes.
  if (options->record.modes.empty())
    for (int m = 0; m <= ModeNumber; ++m) options->record.modes.push_back(m);
  for (int m : options->record.modes) {
    if (m > ModeNumber) {
      std::fprintf(stderr, "brix-record: mode %d is not offered; the adapter's modes are 0 to %d\n",
                   m, ModeNumber);
      return 2;
    }
  }
  // Has to come before the chdir: program_path resolves a relative argv[0] against the directory
  // the program was started in.
  RecordingSession session(*options, program_path(argv[0]));
  if (!session.prepare()) return 2;
  // record() looks for the driver and fonts by bare file name, so the process must be in their
  // folder by then.
  if (::chdir(options->run_dir.c_str()) != 0) {
    std::fprintf(stderr, "brix-record: cannot enter the run directory %s: %s\n",
                 options->run_dir.c_str(), std::strerror(errno));
    return 2;
  }
  return session.finish(record(options->record, session.handlers()));
}
