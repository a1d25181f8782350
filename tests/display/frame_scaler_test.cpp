#include "platform/display/frame_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using brix::display::place_picture;
using brix::display::Placement;
using brix::display::spread_pixels;

// Lengths of the runs of equal frame pixels, in order.
std::vector<int> runs(const std::vector<int>& map) {
  std::vector<int> r;
  for (size_t i = 0; i < map.size(); ++i) {
    if (i == 0 || map[i] != map[i - 1]) {
      r.push_back(1);
    } else {
      ++r.back();
    }
  }
  return r;
}

TEST(SpreadPixels, EveryFramePixelShowsAndRunsAreAsEvenAsTheSizesAllow) {
  struct Case {
    int frame, shown, short_run, long_run, period, period_sum;
  };
  // 200 rows into 960 (4.8 each): four runs of 5 for each run of 4, every five runs 24 rows.
  // 200 into 720 (3.6): three of 4 for two of 3. Whole factors give one run length.
  for (const Case c :
       {Case{200, 960, 4, 5, 5, 24}, Case{200, 720, 3, 4, 5, 18}, Case{200, 600, 3, 3, 1, 3},
        Case{480, 480, 1, 1, 1, 1}, Case{480, 1000, 2, 3, 12, 25}}) {
    SCOPED_TRACE(testing::Message() << c.frame << " into " << c.shown);
    const std::vector<int> map = spread_pixels(c.frame, c.shown);
    ASSERT_EQ(map.size(), static_cast<size_t>(c.shown));
    EXPECT_EQ(map.front(), 0);
    EXPECT_EQ(map.back(), c.frame - 1);
    const std::vector<int> r = runs(map);
    ASSERT_EQ(r.size(), static_cast<size_t>(c.frame)) << "a frame pixel is missing";
    for (int len : r) EXPECT_TRUE(len == c.short_run || len == c.long_run) << len;
    for (size_t i = 0; i + c.period <= r.size(); ++i) {
      int sum = 0;
      for (int k = 0; k < c.period; ++k) sum += r[i + static_cast<size_t>(k)];
      ASSERT_EQ(sum, c.period_sum) << "runs bunch up at " << i;
    }
  }
}

TEST(SpreadPixels, ShrinkingSkipsFramePixelsEvenly) {
  const std::vector<int> map = spread_pixels(10, 5);
  EXPECT_EQ(map, (std::vector<int>{1, 3, 5, 7, 9}));
}

TEST(PlacePicture, LargestOfTheShapeCentredOrAWholeMultipleWhenAsked) {
  struct Case {
    const char* name;
    int frame_width, shape_width, shape_height, out_width, out_height;
    bool whole;
    Placement want;
  };
  for (const Case c : {
           // Mode 0 (320 x 200 shown as 320 x 240) in a window wider than 4:3.
           Case{"fit, wide window", 320, 320, 240, 1100, 750, false, {50, 0, 1000, 750}},
           Case{"fit, tall window", 320, 320, 240, 1000, 800, false, {0, 25, 1000, 750}},
           Case{"whole, wide window", 320, 320, 240, 1100, 750, true, {70, 15, 960, 720}},
           Case{"exact multiple", 640, 640, 480, 1280, 960, true, {0, 0, 1280, 960}},
           // Smaller than the frame: no whole multiple fits, so the picture still fills.
           Case{"whole, too small", 640, 640, 480, 320, 240, true, {0, 0, 320, 240}},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(place_picture(c.frame_width, c.shape_width, c.shape_height, c.out_width, c.out_height,
                            c.whole),
              c.want);
  }
}

}  // namespace
