/*
 * Saves a frame under a name not yet taken and reports the outcome on standard error.
 * save_screenshot gets the name from screenshot_name with an empty folder, so both the check and
 * the write are relative to the current folder.
 */
#include "platform/display/screenshot.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/display/program_name.h"
#include "platform/snapshot/png_snapshot.h"

namespace brix::display {
namespace {

bool exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link whose target is gone still counts as a taken
  // name.
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string screenshot_name(const std::string& folder, const std::string& program,
                            std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = program + "-" + stamp;
  // An empty folder must stay an empty prefix: a slash added to it would mean the root.
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  std::string name = base + ".png";
  for (int n = 2; exists(prefix + name); ++n) name = base + "-" + std::to_string(n) + ".png";
  return name;
}

std::string save_screenshot(const gfx::Surface& frame, const gfx::Palette256& palette) {
  const std::string program = program_name();
  const std::string name = screenshot_name("", program, std::time(nullptr));
  if (!snapshot::write_png(name, frame, palette)) {
    std::fprintf(stderr, "%s: cannot write the screenshot %s in the current folder\n",
                 program.c_str(), name.c_str());
    return "";
  }
  std::fprintf(stderr, "%s: screenshot %s\n", program.c_str(), name.c_str());
  return name;
}

}  // namespace brix::display
