/*
 * Runs demo screens against the scripted console and measures the frames they leave. SetUp resets
 * the script and enters the run directory, an Enter function prepares the screen, and TearDown
 * reports keys the screen never read. The pixel helpers then compare frames over rectangles that
 * include both edges. DrawnAlone draws on the live screen, so it comes after the screen under test
 * has run and its frames are recorded.
 */
#include "tests/support/screen_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "demo/shell/demo.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::demo_test {

int CountColour(const Frame& frame, Rect area, int colour) {
  int count = 0;
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x) count += frame.at(x, y) == colour ? 1 : 0;
  return count;
}

namespace {

Rect Grow(Rect box, int x, int y) {
  // An empty box becomes the single pixel. Without this case the starting {0, 0, -1, -1} would
  // pull in the origin, and pixel (5, 7) would give (0, 0)-(5, 7).
  if (box.right < box.left) return Rect{x, y, x, y};
  return Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
              std::max(box.bottom, y)};
}

}  // namespace

// Differences at (5, 7) and (2, 9) give the box (2, 7)-(5, 9), which may also hold pixels that
// agree.
Rect DifferingArea(const Frame& a, const Frame& b, Rect area) {
  Rect box{0, 0, -1, -1};
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x)
      if (a.at(x, y) != b.at(x, y)) box = Grow(box, x, y);
  return box;
}

Rect ColouredArea(const Frame& frame, Rect area, int colour) {
  Rect box{0, 0, -1, -1};
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x) {
      const int c = frame.at(x, y);
      // A negative colour matches every non-zero pixel, while colour 0 matches the pixels that are
      // zero.
      if (colour < 0 ? c != 0 : c == colour) box = Grow(box, x, y);
    }
  return box;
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

int DifferingPixels(const Frame& a, const Frame& b, int left, int top, int right, int bottom) {
  int differing = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (a.at(x, y) != b.at(x, y)) ++differing;
    }
  }
  return differing;
}

Frame DrawnAlone(const std::function<void()>& draw) {
  // The full viewport stays in force afterwards, as does any style that draw sets.
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
  cleardevice();
  draw();
  return CurrentFrame();
}

::testing::AssertionResult Shows(const Frame& frame, const Frame& alone, uint8_t color) {
  int drawn = 0;
  int missing = 0;
  for (int y = 0; y < alone.surface.height; ++y) {
    for (int x = 0; x < alone.surface.width; ++x) {
      // Zero pixels in alone are skipped, so extra drawing in frame passes. The others must equal
      // color in frame, whatever value they have in alone.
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

std::string RunDirectory() {
  return BRIX_RUN_DIR;
}

bool RunDirectoryHas(const std::string& name) {
  return std::filesystem::exists(std::filesystem::path(RunDirectory()) / name);
}

// A failed chdir is a fatal failure, so googletest skips the test body but still calls TearDown.
void ScreenTest::SetUp() {
  ResetScript();
  // Stroked fonts load from the current directory, as they do for the program.
  ASSERT_EQ(chdir(RunDirectory().c_str()), 0);
}

void ScreenTest::TearDown() {
  // Catches a screen that waits for fewer keys than the test scheduled.
  EXPECT_TRUE(Script().keys.empty()) << "keys left unread: " << Script().keys.size();
}

void ScreenTest::EnterScreen(int width, int height) {
  brix::test::fresh_screen(width, height, "");  // fonts from the working directory, as BRIXDEMO
  GraphMode = 0;
  Initialize();
  // MaxX and MaxY are the last coordinates, not the sizes: a width of 320 gives 319. A failed
  // ASSERT here leaves only this helper, and the calling test goes on.
  ASSERT_EQ(MaxX, width - 1);
  ASSERT_EQ(MaxY, height - 1);
}

void ScreenTest::EnterMode(int16_t mode) {
  if (brix::gfx::state().driver.name != "BRIX256") myinit();
  GraphMode = mode;
  Initialize();
}

void ScreenTest::EnterModeOrScreen(int width, int height) {
  // Only an exact match selects a driver mode; 320 x 201 falls through to EnterScreen.
  if (width == 320 && height == 200) return EnterMode(0);
  if (width == 640 && height == 480) return EnterMode(2);
  if (width == 1024 && height == 768) return EnterMode(4);
  EnterScreen(width, height);
}

const Frame& ScreenTest::LastPrompt() const {
  EXPECT_FALSE(Script().prompts.empty());
  return Script().prompts.back();
}

void ExpectSamePixels(const Frame& actual, const Frame& expected, Rect area) {
  const Rect diff = DifferingArea(actual, expected, area);
  // DifferingArea returns right < left when nothing differs. Otherwise the message gives the
  // rectangle around all differing pixels in the area.
  EXPECT_LT(diff.right, diff.left) << "pixels differ in (" << diff.left << ", " << diff.top << ")-("
                                   << diff.right << ", " << diff.bottom << ")";
}

}  // namespace brix::demo_test
