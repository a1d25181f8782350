// Pages: drawing goes to the active page, a display shows the visual page. Internal to the
// platform.
#pragma once

#include "platform/graphics/state.h"

namespace brix::gfx {

// The frame a display shows and a snapshot saves: the visual page, whichever page drawing goes
// to. Its pixels change when content_serial does.
const Surface& visible_frame();

// Drops every page but the surface and makes page 0 active and visual: entering a mode and
// closegraph do.
void reset_pages();

}  // namespace brix::gfx
