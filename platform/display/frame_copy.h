// The picture a display shows, copied for a thread of the display's own: the visual page, the
// palette and the change serials they were taken at.
//
// Taking the copy holds gfx::frame_buffers_lock(), so the buffers cannot be freed, resized or
// swapped meanwhile, and reads the serials as atomics. The pixels and the palette are read while
// the program may be drawing: a copy may show a drawing half done (as the PC's screen did), never
// memory that is gone.
#pragma once

#include <cstdint>

#include "platform/surface/surface.h"

namespace brix::display {

struct FrameCopy {
  // A drawing call bumps the serials as it starts, so a copy taken during the call may miss its
  // end: until the serials have stood this long, each take compares the pixels themselves.
  static constexpr int64_t kSettleNs = 1'000'000'000;

  gfx::Surface frame;
  gfx::Palette256 palette{};
  uint32_t content_serial = 0, palette_serial = 0;
  bool taken = false;  // holds a picture at all

  // Brings the copy up to the program's visible frame; true if the picture changed.
  bool take_visible(int64_t now_ns);

 private:
  int64_t changed_at_ns_ = 0;  // when the serials last moved
};

}  // namespace brix::display
