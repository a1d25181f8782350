// The command line of brix-record.
#pragma once

#include <optional>
#include <string>

#include "tools/recorder/recorder.h"

namespace brix::recorder {

struct CliOptions {
  RecordOptions record;
  std::string run_dir;         // where the driver and font files are
  std::string out_dir;         // frames and contact sheets; empty: none
  std::string update_goldens;  // folder whose golden files are rewritten
  std::string check_goldens;   // folder whose golden files the frames must match
  std::string reference;       // frames of an earlier recording, to draw diffs against
  bool sheets = true;
  bool help = false;
};

// What --help prints.
std::string usage_text();

// Folders come back absolute (taken from the starting directory), so the recorder may change
// into the run directory. nullopt, with `error` set, on a bad command line.
std::optional<CliOptions> parse_cli(int argc, const char* const* argv,
                                    const std::string& default_run_dir, std::string& error);

}  // namespace brix::recorder
