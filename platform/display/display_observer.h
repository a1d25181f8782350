// The graphics observer that hands the lifecycle of graphics to the active display.
#pragma once

#include "platform/graphics/state.h"

namespace brix::display {

// The one observer; choosing the display happens at its first callback.
gfx::GraphicsObserver& display_observer();

}  // namespace brix::display
