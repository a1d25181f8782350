// Pages: flipping moves pixel buffers, never copies them.
#include "platform/graphics/pages.h"

#include <new>
#include <utility>

#include <graphics.h>

namespace brix::gfx {
namespace {

bool valid_page(int page) {
  return page >= 0 && page < kPageCount;
}

// Gives a page other than the active one its (blank) pixels if it has none yet; false when the
// memory is not there.
bool ensure_page(int page) {
  State& s = state();
  Surface& p = s.pages[static_cast<size_t>(page)];
  if (!p.pixels.empty()) return true;
  try {
    p.resize(s.surface.width, s.surface.height);
  } catch (const std::bad_alloc&) {
    p = Surface{};
    return false;
  }
  return true;
}

}  // namespace

std::mutex& frame_buffers_lock() {
  static std::mutex lock;
  return lock;
}

const Surface& visible_frame() {
  const State& s = state();
  return s.visual_page == s.active_page ? s.surface : s.pages[static_cast<size_t>(s.visual_page)];
}

void reset_pages() {
  State& s = state();
  for (Surface& p : s.pages) p = Surface{};
  s.active_page = s.visual_page = 0;
}

}  // namespace brix::gfx

using namespace brix::gfx;

void setactivepage(int page) {
  State& s = state();
  if (!s.initialized) return set_error(grNoInitGraph);
  if (!valid_page(page)) return set_error(grError);
  if (page == s.active_page) return;
  const std::lock_guard hold(frame_buffers_lock());
  if (!ensure_page(page)) return set_error(grNoLoadMem);
  // The surface keeps being what drawing writes: the two buffers change places.
  Surface& next = s.pages[static_cast<size_t>(page)];
  std::swap(s.surface, next);
  std::swap(next, s.pages[static_cast<size_t>(s.active_page)]);
  s.active_page = page;
}

void setvisualpage(int page) {
  State& s = state();
  if (!s.initialized) return set_error(grNoInitGraph);
  if (!valid_page(page)) return set_error(grError);
  if (page == s.visual_page) return;
  const std::lock_guard hold(frame_buffers_lock());
  if (page != s.active_page && !ensure_page(page)) return set_error(grNoLoadMem);
  s.visual_page = page;
  bump_serial(s.content_serial);  // another frame to show
}
