// The driver's default 256-entry palette, shared by the driver-file tool and tests.
#pragma once

#include "platform/graphics/state.h"

namespace brix::gfx {

// 0 black, 1-15 the classic sixteen colours, 16-31 a grey ramp, 32-247 nine colour
// wheels of 24 hues (three brightnesses by three saturations), 248-254 greys, 255 white.
Palette256 make_default_palette();

}  // namespace brix::gfx
