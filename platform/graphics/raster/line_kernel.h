// One-pixel lines in screen coordinates, clipped to a rectangle without moving their pixels.
#pragma once

#include <cstdint>

#include "clip.h"

namespace brix::gfx {

// Draws from (x0, y0) to (x1, y1) inclusive; bit 15 of mask first, repeating every 16 pixels.
// Pixels outside clip are skipped but still advance the mask.
void draw_line_screen(int x0, int y0, int x1, int y1, uint8_t color, uint16_t mask,
                      const ClipRect& clip, bool xor_mode = false);

}  // namespace brix::gfx
