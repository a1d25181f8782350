/*
 * Puts the graphics library into a chosen mode or size and checks captured frames pixel by pixel.
 * SetUpTestSuite enters the run directory and graphics first; EnterMode or EnterScreen then sets
 * GraphMode and calls Initialize. DrawnAlone clears and redraws the live screen, so a test takes
 * its screen's own frames before building the expected one.
 */
#include "screen_fixture.h"

#include <unistd.h>

#include "demo.h"
#include "state.h"

namespace screens_test {

void ScreenTest::SetUpTestSuite() {
  // The static's initialiser runs once per process, so further suites built on this fixture skip
  // both chdir and myinit.
  static const bool entered = [] {
    // The driver and font files live in the run directory, as for the program itself.
    if (chdir(BRIX_RUN_DIR) != 0) ADD_FAILURE() << "no run directory " << BRIX_RUN_DIR;
    myinit();
    return true;
  }();
  (void)entered;
}

void ScreenTest::EnterMode(int16_t mode) {
  if (brix::gfx::state().driver.name != "BRIX256") myinit();
  GraphMode = mode;
  Initialize();
}

void ScreenTest::EnterScreen(int width, int height) {
  if (width == 320 && height == 200) return EnterMode(0);
  if (width == 640 && height == 480) return EnterMode(2);
  if (width == 1024 && height == 768) return EnterMode(4);
  brix::gfx::init_for_test(width, height);
  GraphMode = 0;
  Initialize();
}

Frame DrawnAlone(const std::function<void()>& draw) {
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  cleardevice();
  draw();
  return CaptureScreen();
}

::testing::AssertionResult Shows(const Frame& frame, const Frame& alone, uint8_t color) {
  int drawn = 0;
  int missing = 0;
  for (int y = 0; y < alone.height; ++y) {
    for (int x = 0; x < alone.width; ++x) {
      // Only the non-zero pixels of alone count, whatever their value; frame is held to color.
      // With 50 set and 2 of them in another colour the message reads "2 of 50 pixels missing".
      if (alone.at(x, y) == 0) continue;
      ++drawn;
      if (frame.at(x, y) != color) ++missing;
    }
  }
  if (drawn == 0) return ::testing::AssertionFailure() << "the expected drawing is empty";
  if (missing > 0) {
    return ::testing::AssertionFailure() << missing << " of " << drawn << " pixels missing";
  }
  return ::testing::AssertionSuccess();
}

int LitPixels(const Frame& frame, int left, int top, int right, int bottom) {
  int lit = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (frame.at(x, y) != 0) ++lit;
    }
  }
  return lit;
}

}  // namespace screens_test

namespace screens_test {

int DifferingPixels(const Frame& a, const Frame& b, int left, int top, int right, int bottom) {
  int differing = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (a.at(x, y) != b.at(x, y)) ++differing;
    }
  }
  return differing;
}

}  // namespace screens_test
