// What BRIX256.BGI describes: five 256-colour modes and the default palette. The build tool
// writes it; tests write it into their own directories.
#pragma once

#include "platform/graphics/state.h"

namespace brix::gfx {

// Modes 0-4: 320x200, 640x400 (both shown stretched to 4:3, so xasp:yasp = 5:6), 640x480,
// 800x600, 1024x768 (square pixels). Names fit 10 characters. The name field stays empty.
DriverInfo brix256_driver();

}  // namespace brix::gfx
