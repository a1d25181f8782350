// Indexed frames to 32-bit pixels through a 256-entry table, rebuilt when the palette changes, so
// a palette change recolours the frame already shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/surface/surface.h"

namespace brix::display {

// ARGB8888 (0xAARRGGBB) of every palette entry, alpha opaque.
using ArgbTable = std::array<uint32_t, 256>;

ArgbTable make_argb_table(const gfx::Palette256& palette);

// Converts `width` x `height` indexed pixels (rows `src_stride` bytes apart) into 32-bit pixels
// whose rows are `dst_pitch` bytes apart.
void convert_frame(const uint8_t* src, int src_stride, int width, int height,
                   const ArgbTable& table, void* dst, size_t dst_pitch);

}  // namespace brix::display
