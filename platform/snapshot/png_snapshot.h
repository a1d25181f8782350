// Snapshots of the frame as 8-bit indexed PNG files with the live palette, so pixel values
// survive exactly.
#pragma once

#include <string>

#include "state.h"

namespace brix::snapshot {

// Writes the surface with its palette; false (and no file left behind) on any failure.
bool write_png(const std::string& path, const brix::gfx::Surface& surface,
               const brix::gfx::Palette256& palette);

// The current frame of the graphics state.
bool write_current_frame(const std::string& path);

}  // namespace brix::snapshot
