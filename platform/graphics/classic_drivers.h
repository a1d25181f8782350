// The classic drivers 1-10, built in: each classic mode shown in the smallest of the adapter's
// modes that holds it, with the classic colour count (graphics.h has the table).
#pragma once

#include "platform/graphics/state.h"

namespace brix::gfx {

// True for CGA ... PC3270.
bool is_classic_driver(int driver);

// The modes of a classic driver, indexed by its classic mode numbers; its name is the classic
// driver file's ("EGAVGA", "CGA", "HERC", ...). Callers must pass a classic driver.
DriverInfo classic_driver(int driver);

// What DETECT finds when no installed detect routine claims the adapter.
constexpr int kDetectedDriver = VGA;
constexpr int kDetectedMode = VGAHI;

}  // namespace brix::gfx
