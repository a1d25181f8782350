#include "platform/graphics/pages.h"

namespace brix::gfx {

const Surface& visible_frame() {
  return state().surface;
}

}  // namespace brix::gfx
