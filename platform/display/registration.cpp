// Linked as an object file into every program of the platform, so that the program needs no call
// of its own: from the start, graphics reports its lifecycle to the display.
#include "platform/display/display_observer.h"

namespace {

const bool g_registered = [] {
  brix::gfx::set_observer(&brix::display::display_observer());
  return true;
}();

}  // namespace
