// The text screen's 8x16 glyphs of the PC character set, generated at build time from the
// console-data package's PC font.
#pragma once

#include <cstdint>

namespace brix::console {

// 16 rows per code, top first, most significant bit leftmost.
extern const uint8_t kVgaGlyphs16[256][16];

}  // namespace brix::console
