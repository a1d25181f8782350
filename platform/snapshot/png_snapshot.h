// Pictures as PNG files: frames as 8-bit indexed images with their palette, so pixel values
// survive exactly, and RGB pictures (rgb_image.h). Both write through a temporary file, so a
// failure leaves no file behind and an existing one untouched.
#pragma once

#include <string>

#include "platform/graphics/state.h"
#include "platform/snapshot/rgb_image.h"

namespace brix::snapshot {

// zlib's level for the writers: the library's default balance, or 0 (stored) to 9 (smallest).
constexpr int kDefaultCompression = -1;

// Writes the surface with its palette; false (and no file left behind) on any failure. A
// compression level of 1-3 writes several times faster, for recordings of many frames.
bool write_png(const std::string& path, const brix::gfx::Surface& surface,
               const brix::gfx::Palette256& palette, int compression = kDefaultCompression);

// Writes the picture as 24-bit RGB; false (and no file left behind) on any failure.
bool write_rgb_png(const std::string& path, const RgbImage& image,
                   int compression = kDefaultCompression);

// The current frame of the graphics state.
bool write_current_frame(const std::string& path);

}  // namespace brix::snapshot
