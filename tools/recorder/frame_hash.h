// The fingerprint of a frame for the golden files: FNV-1a 64 over the width, the height (both
// 32-bit little-endian), the 256 palette entries (red, green, blue) and the pixel indices.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics/state.h"

namespace brix::recorder {

uint64_t frame_hash(const gfx::Surface& surface, const gfx::Palette256& palette);

// The hash as 16 lower-case hex digits, as the golden files hold it.
std::string hash_text(uint64_t hash);

}  // namespace brix::recorder
