/*
 * Turns the command line into a CliOptions: defaults are set first, then arguments are applied
 * from left to right. Options without a value are handled before the check that another argument
 * follows; past that check, the next argument is consumed as the value. Errors come back as
 * nullopt with a message, and help ends the parsing at once. Rules that involve several options
 * wait until the whole line has been read.
 */
#include "tools/recorder/cli_options.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>
#include <string_view>
#include <thread>

namespace brix::recorder {
namespace {

// --help's text, before and after the default number of polls.
const char* const kUsageStart =
    "usage: brix-record [options]\n"
    "Records every screen of BRIXDEMO, mode by mode, as indexed PNG frames (one per key wait)\n"
    "and one contact sheet per mode.\n"
    "  --modes LIST          modes to record, e.g. 0,2 (default: every mode the adapter offers)\n"
    "  --out DIR             where frames and sheets go (default: ./recording; with\n"
    "                        --update-goldens: none; with --check-goldens: only the frames that\n"
    "                        differ and their diffs, by default in a new temporary folder)\n"
    "  --polls N             kbhit answers \"no key\" N times before a drawing loop ends\n"
    "                        (default ";
const char* const kUsageEnd =
    ")\n"
    "  --moves N             saucer moves before its key (default 40)\n"
    "  --run-dir DIR         folder with BRIX256.BGI and the .CHR fonts (default: the build's)\n"
    "  --no-sheets           frames only\n"
    "  --jobs N              threads that encode and compare frames (default: one a processor,\n"
    "                        at most 8; 0: none besides the drawing); the files are the same\n"
    "  --update-goldens DIR  refresh the golden frames DIR/modeM/*.png of the modes recorded:\n"
    "                        write the frames that changed or are new, remove those gone\n"
    "  --check-goldens DIR   compare every frame with DIR/modeM/NAME.png by palette index and\n"
    "                        palette; a frame that differs is written with a diff picture\n"
    "Exit status: 0 done, 1 frames differ from the goldens, 2 error.\n";

// from_chars skips no leading blanks and takes no plus sign, and p must reach the end, so "8x" and
// an empty text fail. The range is checked after value is written, so callers must not use value
// when this returns false.
bool parse_int(std::string_view text, int low, int high, int& value) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end && value >= low && value <= high;
}

// Cuts the text at each comma: "0,2" gives 0, then 2. Without a comma, substr up to npos is the
// whole remainder. An empty item, as in "0,", or a repeated mode fails, with the earlier modes
// already appended.
bool parse_modes(std::string_view text, std::vector<int>& modes) {
  std::set<int> seen;
  while (true) {
    const size_t comma = text.find(',');
    int mode = 0;
    if (!parse_int(text.substr(0, comma), 0, 99, mode) || !seen.insert(mode).second) return false;
    modes.push_back(mode);
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

// Ties a relative folder to the directory current at parsing. The normalization works on the text
// alone, turning "a/../b" into "b", so the folder need not exist yet.
std::string absolute(const std::string& dir) {
  return std::filesystem::absolute(dir).lexically_normal().string();
}

}  // namespace

int default_jobs() {
  // The processors this process may run on (taskset limits them), not all the machine has.
  cpu_set_t allowed;
  const int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                             ? CPU_COUNT(&allowed)
                             : static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may return 0 when the number is unknown, which the clamp raises to 1; 16
  // processors give 8.
  return std::clamp(processors, 1, 8);
}

std::string usage_text() {
  return kUsageStart + std::to_string(kDefaultPolls) + kUsageEnd;
}

std::optional<CliOptions> parse_cli(int argc, const char* const* argv,
                                    const std::string& default_run_dir, std::string& error) {
  CliOptions o;
  o.run_dir = default_run_dir;
  o.jobs = default_jobs();
  bool out_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      // Returning here skips the checks after the loop, so help wins over conflicting golden
      // options, but a bad option ahead of it still fails.
      return o;
    }
    if (arg == "--no-sheets") {
      o.sheets = false;
      continue;
    }
    // Any last argument not handled above lands here, known or not, so its leading dashes choose
    // the message.
    if (i + 1 >= argc) {
      error = std::string(arg) + (arg.starts_with("--") ? " needs a value" : ": unknown option");
      return std::nullopt;
    }
    const std::string value = argv[++i];
    if (arg == "--modes") {
      if (!parse_modes(value, o.record.modes)) {
        error = "--modes takes distinct mode numbers separated by commas, e.g. 0,2";
        return std::nullopt;
      }
    } else if (arg == "--jobs") {
      if (!parse_int(value, 0, 64, o.jobs)) {
        error = "--jobs takes a whole number from 0 to 64";
        return std::nullopt;
      }
    } else if (arg == "--polls" || arg == "--moves") {
      int& n = arg == "--polls" ? o.record.polls : o.record.flight_moves;
      if (!parse_int(value, 0, 100000000, n)) {
        error = std::string(arg) + " takes a whole number from 0 to 100000000";
        return std::nullopt;
      }
    } else if (arg == "--out") {
      o.out_dir = absolute(value);
      out_given = true;
    } else if (arg == "--run-dir") {
      o.run_dir = absolute(value);
    } else if (arg == "--update-goldens") {
      o.update_goldens = absolute(value);
    } else if (arg == "--check-goldens") {
      o.check_goldens = absolute(value);
    } else {
      error = std::string(arg) + ": unknown option";
      return std::nullopt;
    }
  }
  if (!o.update_goldens.empty() && !o.check_goldens.empty()) {
    error = "--update-goldens and --check-goldens exclude each other";
    return std::nullopt;
  }
  // Tested after the loop because the golden options may stand anywhere on the line. With either
  // of them, out_dir is set only by an explicit --out.
  if (!out_given && o.update_goldens.empty() && o.check_goldens.empty())
    o.out_dir = absolute("recording");
  return o;
}

}  // namespace brix::recorder
