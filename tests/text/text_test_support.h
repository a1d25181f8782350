// Helpers shared by the text tests: a fresh screen, pixel counts and ink boxes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics/raster/clip.h"
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::test {

// Sets the viewport (screen coordinates) without going through the public calls.
void set_view(int left, int top, int right, int bottom, bool clip = true);

// The error recorded since the last call, reset to grOk (what graphresult reports).
int take_error();

// Number of pixels that are not 0.
long ink_count();

// Smallest rectangle holding every non-zero pixel; empty() when there is none.
gfx::ClipRect ink_box();

// Both of the above in one pass over the screen.
struct Ink {
  long count;
  gfx::ClipRect box;
};
Ink ink();

// The screen as text, '#' for ink, '.' for 0, rows separated by '\n'.
std::string picture(int x0, int y0, int x1, int y1);

}  // namespace brix::test
