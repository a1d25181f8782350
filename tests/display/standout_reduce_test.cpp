#include "platform/display/standout_reduce.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace gfx = brix::gfx;
using brix::display::make_argb_table;
using brix::display::standout_reduce;

TEST(StandoutReduce, OnePixelLinesAndDotsSurviveShrinking) {
  gfx::Palette256 palette{};
  palette[0] = {0, 0, 0};
  palette[1] = {40, 40, 40};  // a dark grey, close to the background
  palette[15] = {255, 255, 255};
  gfx::Surface frame;
  frame.resize(8, 6);
  for (int x = 0; x < 8; ++x) frame.row(2)[x] = 15;  // a one-pixel line in the first block
  frame.row(4)[1] = 1;                               // grey beside white: white wins
  frame.row(5)[1] = 15;
  std::vector<uint32_t> out(4 * 2);
  standout_reduce(frame, palette, make_argb_table(palette), 4, 2, out.data());
  // Each output pixel stands for 2 x 3 frame pixels.
  for (int x = 0; x < 4; ++x) EXPECT_EQ(out[static_cast<size_t>(x)], 0xFFFFFFFFu) << x;
  EXPECT_EQ(out[4], 0xFFFFFFFFu);
  EXPECT_EQ(out[5], 0xFF000000u);
}

TEST(StandoutReduce, WideningRepeatsPixels) {
  gfx::Palette256 palette{};
  palette[3] = {0, 170, 170};
  gfx::Surface frame;
  frame.resize(2, 1);
  frame.row(0)[1] = 3;
  std::vector<uint32_t> out(4 * 2);
  standout_reduce(frame, palette, make_argb_table(palette), 4, 2, out.data());
  EXPECT_EQ(out, (std::vector<uint32_t>{0xFF000000u, 0xFF000000u, 0xFF00AAAAu, 0xFF00AAAAu,
                                        0xFF000000u, 0xFF000000u, 0xFF00AAAAu, 0xFF00AAAAu}));
}

}  // namespace
