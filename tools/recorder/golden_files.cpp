/*
 * Builds the paths of golden frames and lists those on disk; both path functions and the listing
 * share golden_mode_dir, so the folder layout is set in one place.
 */
#include "tools/recorder/golden_files.h"

#include <filesystem>

namespace brix::recorder {

namespace fs = std::filesystem;

std::string golden_mode_dir(const std::string& dir, int mode) {
  return dir + "/mode" + std::to_string(mode);
}

std::string golden_frame_path(const std::string& dir, int mode, const std::string& name) {
  return golden_mode_dir(dir, mode) + "/" + name + ".png";
}

std::optional<std::set<std::string>> golden_frame_names(const std::string& dir, int mode,
                                                        std::string& error) {
  std::set<std::string> names;
  const fs::path folder = golden_mode_dir(dir, mode);
  std::error_code ec;
  if (!fs::exists(folder, ec)) return names;
  // The error_code forms do not throw: a failed step ends the loop and is reported below it.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    // mode2-07-PutImageDemo-1.png is listed as mode2-07-PutImageDemo-1, the form golden_frame_path
    // takes.
    if (file.extension() == ".png" && it->is_regular_file(ec)) names.insert(file.stem().string());
  }
  if (ec) {
    error = "cannot read the golden frames in " + folder.string() + ": " + ec.message();
    return std::nullopt;
  }
  return names;
}

}  // namespace brix::recorder
