// Screenshots of the window: the frame as an 8-bit indexed PNG with its palette, in the current
// folder, named by program and time; an existing file is never replaced.
#pragma once

#include <ctime>
#include <string>

#include "platform/surface/surface.h"

namespace brix::display {

// "NAME-YYYYMMDD-HHMMSS.png" for the local time `when`, or with "-2", "-3", ... before ".png"
// when that file exists already in `folder`.
std::string screenshot_name(const std::string& folder, const std::string& program,
                            std::time_t when);

// Writes the frame to a new screenshot file in the current folder and says on standard error
// which, or why not. Returns the file's name, empty on failure.
std::string save_screenshot(const gfx::Surface& frame, const gfx::Palette256& palette);

}  // namespace brix::display
