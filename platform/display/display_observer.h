// The graphics observer that hands the lifecycle of graphics to the active display.
#pragma once

#include "platform/graphics/state.h"

namespace brix::display {

// The one observer; choosing the display happens at its first callback.
gfx::GraphicsObserver& display_observer();

// Called after the active display has taken each change of the lifecycle (the console's
// standard output follows graphics through it); null for none.
void set_lifecycle_listener(void (*listener)());

}  // namespace brix::display
