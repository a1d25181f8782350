// The command line of brix-record.
#pragma once

#include <optional>
#include <string>

#include "tools/recorder/recorder.h"

namespace brix::recorder {

struct CliOptions {
  RecordOptions record;
  std::string run_dir;         // where the driver and font files are
  std::string out_dir;         // frames and contact sheets (checking: the frames that differ)
  std::string update_goldens;  // folder whose golden frames are refreshed
  std::string check_goldens;   // folder whose golden frames the frames must match
  int jobs = 0;                // threads that encode and compare; 0: all in the drawing thread
  bool sheets = true;
  bool help = false;
};

// The default of --jobs: one thread for each processor the process may use, at most 8.
int default_jobs();

// What --help prints.
std::string usage_text();

// Folders come back absolute (taken from the starting directory), so the recorder may change
// into the run directory. nullopt, with `error` set, on a bad command line.
std::optional<CliOptions> parse_cli(int argc, const char* const* argv,
                                    const std::string& default_run_dir, std::string& error);

}  // namespace brix::recorder
