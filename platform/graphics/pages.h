// Pages: drawing goes to the active page, a display shows the visual page. Internal to the
// platform.
#pragma once

#include <mutex>

#include "platform/graphics/state.h"

namespace brix::gfx {

// The frame a display shows and a snapshot saves: the visual page, whichever page drawing goes
// to. Its pixels change when content_serial does.
const Surface& visible_frame();

// Held while the frame's buffers are made, freed, resized or swapped and while the visual page
// changes (entering a mode, closegraph, the page calls); a display that copies visible_frame()
// from a thread of its own holds it too, so the buffer it reads cannot go away under it.
// Drawing into the buffers does not take it: such a copy may show a drawing half done, as the
// PC's screen did.
std::mutex& frame_buffers_lock();

// Drops every page but the surface and makes page 0 active and visual: entering a mode and
// closegraph do.
void reset_pages();

}  // namespace brix::gfx
