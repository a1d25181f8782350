// Random pixels taken back, and the saucer's flight over the star field.
#include <gtest/gtest.h>

#include "demo/shell/demo.h"
#include "platform/runtime/dosrt.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::demo_test {
namespace {

// Checks two animated demos by comparing recorded frames and the generator's position with results
// rebuilt from a known seed. The pixel test expects an empty window at the prompt and a fixed
// number of draws. The flight test redraws the star field alone, compares it with the final frame,
// then uses that frame as the background from which the saucer is picked out at each delay. Every
// case resets the script first, because one test body runs several screens.
struct PixelCase {
  int width, height;
  int max_colors;
};

const PixelCase kPixelCases[] = {{640, 480, 256}, {320, 200, 256}, {640, 480, 2}};

using PutPixelDemoTest = ScreenTest;

TEST_F(PutPixelDemoTest, EveryPixelPutIsTakenBackBeforeThePrompt) {
  for (const PixelCase& c : kPixelCases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << ", " << c.max_colors);
    ResetScript();
    EnterScreen(c.width, c.height);
    MaxColors = static_cast<int16_t>(c.max_colors);
    Script().keys = {' '};
    PutPixelDemo();
    const Frame& f = LastPrompt();
    // The whole working window, inside the border that MainWindow drew.
    const Rect window{1, 21, MaxX - 1, MaxY - 24};
    // Rect edges are inclusive, hence the + 1. At 640 x 480 the window is 638 x 435, so all 277530
    // pixels must be 0.
    EXPECT_EQ(CountColour(f, window, 0),
              (window.right - window.left + 1) * (window.bottom - window.top + 1));
    // Both loops drew three values per point from the same seed.
    const int next = dosrt::rand();
    dosrt::srand(1958);
    // Three values for each of 5000 points. The demo's next value was saved above because this
    // replay moves the same generator.
    for (int i = 0; i < 15000; ++i) dosrt::rand();
    EXPECT_EQ(next, dosrt::rand());
  }
}

using PutImageDemoTest = ScreenTest;

// The star field alone, as the screen draws it from the generator's current state.
Frame StarField(int width, int height, unsigned seed) {
  // Starts a new screen, so the demo's final frame has to be kept before this is called.
  brix::test::fresh_screen(width, height);
  setviewport(1, 21, width - 2, height - 25, 1);
  dosrt::srand(seed);
  for (int i = 0; i < 1000; ++i) {
    // Separate statements fix the order x, y, colour; as arguments of one call they could be
    // evaluated in any order and give different stars.
    const int x = dosrt::random(width - 1);
    const int y = dosrt::random(height - 1);
    const int colour = dosrt::random(255) + 1;
    putpixel(x, y, colour);
  }
  return CurrentFrame();
}

TEST_F(PutImageDemoTest, SaucerFliesInsideTheViewportAndLeavesTheStarsIntact) {
  struct FlightCase {
    int width, height, moves;
  };
  const FlightCase cases[] = {{320, 200, 150}, {640, 480, 40}};
  for (const FlightCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    ResetScript();
    EnterScreen(c.width, c.height);
    const unsigned seed = 77;
    dosrt::srand(seed);
    // Sets how long the flight lasts: the key appears after this many polls, and each move makes
    // one delay of 70 ms, so 150 moves add up to 10500 ms.
    Script().polls_per_wait = c.moves;
    Script().record_delays = true;
    Script().keys = {' '};
    PutImageDemo();
    ASSERT_EQ(Script().delay_calls, c.moves);
    EXPECT_EQ(Script().delayed_ms, 70u * c.moves);

    const Frame final_frame = LastPrompt();
    const Rect vp{1, 21, MaxX - 1, MaxY - 24};
    const Frame stars = StarField(c.width, c.height, seed);
    // An exact match means the saucer was removed before the prompt and every star it passed over
    // was restored.
    ExpectSamePixels(final_frame, stars, vp);
    EXPECT_GT(CountColour(final_frame, vp, 0), 0);

    // Wider than the viewport, so that a saucer straying over the border would show, but without
    // the prompt bar, which differs for other reasons.
    const Rect above_prompt{0, 0, MaxX, MaxY - 21};
    for (size_t k = 0; k < Script().delays.size(); ++k) {
      SCOPED_TRACE(::testing::Message() << "move " << k);
      const Rect saucer = DifferingArea(Script().delays[k], final_frame, above_prompt);
      ASSERT_LE(saucer.left, saucer.right) << "the saucer is shown while the screen waits";
      EXPECT_GE(saucer.left, vp.left);
      EXPECT_LE(saucer.right, vp.right);
      EXPECT_GE(saucer.top, vp.top);
      EXPECT_LE(saucer.bottom, vp.bottom);
      // Upper limits only, since saucer pixels that equal the background do not count as differing
      // and the measured area can shrink.
      EXPECT_LE(saucer.right - saucer.left + 1, 43);
      EXPECT_LE(saucer.bottom - saucer.top + 1, 24);
      if (k == 0) {
        // First shown at (MaxX / 2, MaxY / 2) of the viewport; its body starts 1 pixel in.
        EXPECT_GE(saucer.left, vp.left + MaxX / 2);
        EXPECT_LE(saucer.left, vp.left + MaxX / 2 + 2);
        EXPECT_GE(saucer.top, vp.top + MaxY / 2);
      }
    }
  }
}

}  // namespace
}  // namespace brix::demo_test
