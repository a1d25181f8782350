// Pages: drawing on the active page, showing the visual page, flips that copy nothing.
#include <gtest/gtest.h>

#include <graphics.h>
#include "platform/graphics/pages.h"
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

// Draws on one page while another is shown, and checks that the two page numbers act
// independently. Drawing calls and getpixel work on the active page through state().surface, while
// visible_frame() gives the page on display. Each test starts in VGAHI with page 0 both active and
// visible.
class Pages : public ::testing::Test {
 protected:
  void SetUp() override {
    brix::test::reset_graphics();
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, "");
    ASSERT_EQ(graphresult(), grOk);
  }
  static uint8_t shown(int x, int y) { return visible_frame().row(y)[x]; }
};

TEST_F(Pages, DrawingGoesToTheActivePageAndTheVisualPageIsShown) {
  putpixel(1, 1, 3);
  setactivepage(1);
  EXPECT_EQ(getpixel(1, 1), 0u) << "page 1 starts blank";
  putpixel(2, 2, 4);
  // Read from the visible frame, not with getpixel, which would look at page 1 now.
  EXPECT_EQ(shown(1, 1), 3) << "page 0 still shown";
  EXPECT_EQ(shown(2, 2), 0);

  setvisualpage(1);
  EXPECT_EQ(shown(2, 2), 4);
  EXPECT_EQ(shown(1, 1), 0);

  setactivepage(0);
  EXPECT_EQ(getpixel(1, 1), 3u);
  cleardevice();  // clears the active page only
  EXPECT_EQ(getpixel(1, 1), 0u);
  EXPECT_EQ(shown(2, 2), 4);
  setvisualpage(0);
  EXPECT_EQ(shown(1, 1), 0);
  EXPECT_EQ(graphresult(), grOk);
}

TEST_F(Pages, FlipsMovePixelBuffersWithoutCopying) {
  setvisualpage(1);
  const uint8_t* page1 = visible_frame().pixels.data();
  setvisualpage(0);
  const uint8_t* page0 = visible_frame().pixels.data();
  // Even rounds draw on page 0 and show page 1, odd rounds the reverse. In odd rounds the new
  // active page is briefly the visible one too. The buffer addresses must follow their pages
  // through this, which a copy between fixed buffers would fail.
  for (int i = 0; i < 10; ++i) {
    setactivepage(i % 2);
    setvisualpage(1 - i % 2);
    EXPECT_EQ(visible_frame().pixels.data(), i % 2 == 0 ? page1 : page0) << i;
    EXPECT_EQ(state().surface.pixels.data(), i % 2 == 0 ? page0 : page1) << i;
  }
}

TEST_F(Pages, ShowingAnotherPageCountsAsAChangedFrame) {
  const uint32_t before = state().content_serial;
  // Showing the page already on display is no change, so the serial must stay still.
  setvisualpage(0);
  EXPECT_EQ(state().content_serial, before);
  setvisualpage(1);
  EXPECT_NE(state().content_serial, before);
}

TEST_F(Pages, EveryModeHasTwoPagesAndEnteringOneStartsOnPageZero) {
  const int modes[][2] = {{CGA, CGAC0},         {EGA, EGAHI}, {HERCMONO, HERCMONOHI},
                          {IBM8514, IBM8514HI}, {VGA, VGALO}, {VGA, VGAHI}};
  for (const auto& m : modes) {
    int driver = m[0], mode = m[1];
    initgraph(&driver, &mode, "");
    setactivepage(1);
    // The last pixel of the mode proves that page 1 has the full size. The value 7 must come back
    // as written even in HERCMONOHI, which has two colours.
    putpixel(getmaxx(), getmaxy(), 7);
    setvisualpage(1);
    ASSERT_EQ(visible_frame().width, getmaxx() + 1) << getmodename(mode);
    EXPECT_EQ(shown(getmaxx(), getmaxy()), 7) << getmodename(mode);
    // Entering the same mode again must reset both page numbers and blank page 1, not only page 0.
    setgraphmode(mode);
    EXPECT_EQ(state().active_page, 0);
    EXPECT_EQ(state().visual_page, 0);
    setactivepage(1);
    EXPECT_EQ(getpixel(getmaxx(), getmaxy()), 0u) << "page 1 blank again";
  }
  EXPECT_EQ(graphresult(), grOk);
}

TEST_F(Pages, OtherPageNumbersAndCallsOutsideGraphicsAreRefused) {
  // With pages 0 and 1, the value 2 is the first one past the end.
  for (int bad : {-1, 2, 1000}) {
    setactivepage(bad);
    EXPECT_EQ(graphresult(), grError) << bad;
    setvisualpage(bad);
    EXPECT_EQ(graphresult(), grError) << bad;
  }
  EXPECT_EQ(state().active_page, 0);
  EXPECT_EQ(state().visual_page, 0);
  closegraph();
  setactivepage(1);
  EXPECT_EQ(graphresult(), grNoInitGraph);
  setvisualpage(1);
  EXPECT_EQ(graphresult(), grNoInitGraph);
  EXPECT_TRUE(visible_frame().pixels.empty());
}

}  // namespace
}  // namespace brix::gfx
