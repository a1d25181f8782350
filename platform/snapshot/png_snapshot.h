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

// How the writers compress. A chosen level skips the row filters, which cost more than they save
// on pictures of flat colour; run-length matching suits indexed frames, whose repeats are mostly
// runs of one index, and is several times faster than zlib's general search.
struct PngCompression {
  int level = kDefaultCompression;
  bool run_length = false;
};

// Writes the surface with its palette; false (and no file left behind) on any failure.
bool write_png(const std::string& path, const brix::gfx::Surface& surface,
               const brix::gfx::Palette256& palette, const PngCompression& compression = {});

// Writes the picture as 24-bit RGB; false (and no file left behind) on any failure.
bool write_rgb_png(const std::string& path, const RgbImage& image,
                   const PngCompression& compression = {});

// The current frame of the graphics state.
bool write_current_frame(const std::string& path);

}  // namespace brix::snapshot
