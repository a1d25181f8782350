// The picture of a changed frame: pixels that differ from the reference in red, the rest of the
// actual frame dimmed, so the change stands out. Frames compare by palette index and by the
// colour the palette gives that index.
#pragma once

#include <string>

#include "platform/graphics/state.h"
#include "platform/snapshot/rgb_image.h"

namespace brix::recorder {

struct IndexedFrame {
  gfx::Surface surface;
  gfx::Palette256 palette{};
};

// Reads an 8-bit indexed PNG as the recorder writes it; false on any other file.
bool read_indexed_png(const std::string& path, IndexedFrame& frame);

// Same size, same index at every pixel and the same colour in every palette entry, used or not.
bool frames_match(const gfx::Surface& actual, const gfx::Palette256& actual_palette,
                  const IndexedFrame& reference);

struct FrameDiff {
  snapshot::RgbImage picture;
  long changed_pixels = 0;          // all of them when the sizes differ
  int changed_palette_entries = 0;  // whether a pixel uses them or not
};

FrameDiff diff_frames(const gfx::Surface& actual, const gfx::Palette256& actual_palette,
                      const IndexedFrame& reference);

}  // namespace brix::recorder
