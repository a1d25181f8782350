// Shrinks (or widens) an indexed frame for a coarse screen such as a terminal's cells: each
// output pixel takes, of the block of frame pixels it stands for, the one whose colour lies
// farthest from the background (palette entry 0), so one-pixel lines and small text survive
// where averaging would fade them into the background.
#pragma once

#include <cstdint>

#include "platform/display/palette_lut.h"
#include "platform/surface/surface.h"

namespace brix::display {

// Writes `width` x `height` ARGB pixels (rows `width` apart) into `out`.
void standout_reduce(const gfx::Surface& frame, const gfx::Palette256& palette,
                     const ArgbTable& table, int width, int height, uint32_t* out);

}  // namespace brix::display
