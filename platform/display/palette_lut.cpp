/*
 * Turns palette indices into opaque 32-bit pixels with one table lookup each, so the colours are
 * packed once per table and not once per pixel.
 */
#include "platform/display/palette_lut.h"

namespace brix::display {

ArgbTable make_argb_table(const gfx::Palette256& palette) {
  ArgbTable t{};
  for (size_t i = 0; i < t.size(); ++i) {
    t[i] =
        0xFF000000u | (uint32_t{palette[i].r} << 16) | (uint32_t{palette[i].g} << 8) | palette[i].b;
  }
  return t;
}

void convert_frame(const uint8_t* src, int src_stride, int width, int height,
                   const ArgbTable& table, void* dst, size_t dst_pitch) {
  auto* out_row = static_cast<uint8_t*>(dst);
  for (int y = 0; y < height; ++y) {
    const uint8_t* in = src + static_cast<ptrdiff_t>(y) * src_stride;
    auto* out = reinterpret_cast<uint32_t*>(out_row);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
      out[x] = table[in[x]];
      out[x + 1] = table[in[x + 1]];
      out[x + 2] = table[in[x + 2]];
      out[x + 3] = table[in[x + 3]];
    }
    // Takes the up to three pixels the groups of four leave: at width 10, x is 8 here.
    for (; x < width; ++x) out[x] = table[in[x]];
    // Advances in bytes, because the pitch may be larger than the row's pixels.
    out_row += dst_pitch;
  }
}

}  // namespace brix::display
