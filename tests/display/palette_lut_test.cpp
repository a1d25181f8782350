/*
 * Checks both steps from palette indices to screen pixels: make_argb_table packs each colour into
 * 32 bits with full alpha, and convert_frame looks up every index of a frame in that table.
 */
#include "platform/display/palette_lut.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace brix::display;

TEST(PaletteLut, EntriesBecomeOpaqueArgb) {
  brix::gfx::Palette256 p{};
  p[0] = {0, 0, 0};
  p[1] = {0x12, 0x34, 0x56};
  p[255] = {0xFF, 0xFF, 0xFF};
  const ArgbTable t = make_argb_table(p);
  EXPECT_EQ(t[0], 0xFF000000u);
  EXPECT_EQ(t[1], 0xFF123456u);
  EXPECT_EQ(t[255], 0xFFFFFFFFu);
}

TEST(PaletteLut, ConversionHonoursStrideAndPitchForEveryWidth) {
  ArgbTable t{};
  for (size_t i = 0; i < t.size(); ++i) t[i] = 0xFF000000u + static_cast<uint32_t>(i) * 3;
  for (int width : {1, 3, 4, 5, 7, 8}) {
    // Source rows carry two spare bytes and target rows one spare pixel: width 4 gives a stride of
    // 6 and a pitch of 20 bytes.
    const int height = 3, stride = width + 2;
    const size_t pitch = (static_cast<size_t>(width) + 1) * 4;
    // The filler 0xEE is above the largest index used, 2 * 16 + 7 = 39, so padding read as picture
    // shows up.
    std::vector<uint8_t> src(static_cast<size_t>(stride) * height, 0xEE);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        src[static_cast<size_t>(y * stride + x)] = static_cast<uint8_t>(y * 16 + x);
    std::vector<uint32_t> dst(pitch / 4 * height, 0xDEADBEEF);
    convert_frame(src.data(), stride, width, height, t, dst.data(), pitch);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        EXPECT_EQ(dst[y * (pitch / 4) + x], t[static_cast<size_t>(y * 16 + x)]) << width;
      EXPECT_EQ(dst[y * (pitch / 4) + width], 0xDEADBEEFu) << "wrote past the row";
    }
  }
}

}  // namespace
