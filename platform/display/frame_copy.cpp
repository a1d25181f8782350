/*
 * Keeps a display's copy of the visible page and palette current with as little work as it can.
 * Serials that moved restart a settling period; during it the pixels are compared byte by byte,
 * and after it the call returns before touching them. The result tells the caller whether the
 * picture differs from the last copy.
 */
#include "platform/display/frame_copy.h"

#include <cstring>
#include <mutex>
#include <new>

#include "platform/graphics/pages.h"
#include "platform/graphics/state.h"

namespace brix::display {

bool FrameCopy::take_visible(int64_t now_ns) {
  const std::lock_guard hold(gfx::frame_buffers_lock());
  const gfx::State& s = gfx::state();
  const uint32_t content = gfx::read_serial(s.content_serial);
  const uint32_t colours = gfx::read_serial(s.palette_serial);
  if (!taken || content != content_serial || colours != palette_serial) {
    changed_at_ns_ = now_ns;
  } else if (now_ns - changed_at_ns_ > kSettleNs) {
    return false;  // long settled: nothing drawn since the last look
  }
  const gfx::Surface& live = gfx::visible_frame();
  bool changed = !taken;
  if (frame.width != live.width || frame.height != live.height) {
    try {
      frame.resize(live.width, live.height);
    } catch (const std::bad_alloc&) {
      *this = FrameCopy{};  // no memory for a copy: nothing to show until there is
      return false;
    }
    changed = true;
  }
  const size_t bytes = live.pixels.size();
  if (bytes != 0 && (changed || std::memcmp(frame.pixels.data(), live.pixels.data(), bytes) != 0)) {
    std::memcpy(frame.pixels.data(), live.pixels.data(), bytes);
    changed = true;
  }
  if (changed || palette != s.palette) {
    palette = s.palette;
    changed = true;
  }
  // These are the serials read before the copying, so a bump that comes during it shows as a
  // difference at the next take and restarts the settling.
  content_serial = content;
  palette_serial = colours;
  taken = true;
  return changed;
}

}  // namespace brix::display
