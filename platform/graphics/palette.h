// The palette of the loaded driver. Palette calls change only state().palette and bump
// palette_serial; nothing is converted until a frame is shown.
#pragma once

#include "platform/graphics/state.h"

namespace brix::gfx {

// The default 256 colours: the driver file's, or the built-in ones while none is loaded.
const Palette256& default_palette();

}  // namespace brix::gfx
