// Snapshots of the frame as 8-bit indexed PNG files with the live palette, so pixel values
// survive exactly.
#pragma once

#include <string>

#include "state.h"

namespace brix::snapshot {

// zlib's level for write_png: the library's default balance, or 0 (stored) to 9 (smallest).
constexpr int kDefaultCompression = -1;

// Writes the surface with its palette; false (and no file left behind) on any failure. A
// compression level of 1-3 writes several times faster, for recordings of many frames.
bool write_png(const std::string& path, const brix::gfx::Surface& surface,
               const brix::gfx::Palette256& palette, int compression = kDefaultCompression);

// The current frame of the graphics state.
bool write_current_frame(const std::string& path);

}  // namespace brix::snapshot
