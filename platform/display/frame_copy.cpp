#include "platform/display/frame_copy.h"

#include <cstring>
#include <mutex>
#include <new>

#include "platform/graphics/pages.h"
#include "platform/graphics/state.h"

namespace brix::display {

bool FrameCopy::take_visible() {
  const std::lock_guard hold(gfx::frame_buffers_lock());
  const gfx::State& s = gfx::state();
  const uint32_t content = gfx::read_serial(s.content_serial);
  const uint32_t colours = gfx::read_serial(s.palette_serial);
  const bool new_content = !taken || content != content_serial;
  const bool new_colours = !taken || colours != palette_serial;
  if (!new_content && !new_colours) return false;
  if (new_content) {
    const gfx::Surface& live = gfx::visible_frame();
    if (frame.width != live.width || frame.height != live.height) {
      try {
        frame.resize(live.width, live.height);
      } catch (const std::bad_alloc&) {
        *this = FrameCopy{};  // no memory for a copy: nothing to show until there is
        return false;
      }
    }
    if (!live.pixels.empty())
      std::memcpy(frame.pixels.data(), live.pixels.data(), live.pixels.size());
    content_serial = content;
  }
  if (new_colours) {
    palette = s.palette;
    palette_serial = colours;
  }
  taken = true;
  return true;
}

}  // namespace brix::display
