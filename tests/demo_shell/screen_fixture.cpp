/*
 * Compares captured frames pixel by pixel and prepares the scripted console and screen around each
 * test. Area searches grow a bounding box from an empty one, and pixel comparison reports that box
 * on failure. SetUp resets the script and enters the run directory; tests then open a screen and
 * queue keys, all of which must be read or cleared before TearDown.
 */
#include "screen_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "demo.h"

namespace brix::demo_test {

int CountColour(const Frame& frame, Rect area, int colour) {
  int count = 0;
  for (int y = area.top; y <= area.bottom; ++y)
    for (int x = area.left; x <= area.right; ++x) count += frame.at(x, y) == colour ? 1 : 0;
  return count;
}

namespace {

// An inverted box means empty, so the first pixel replaces it: otherwise the starting (0, 0) would
// stretch every result to the corner.
Rect Grow(Rect box, int x, int y) {
  if (box.right < box.left) return Rect{x, y, x, y};
  return Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
              std::max(box.bottom, y)};
}

}  // namespace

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
      if (colour < 0 ? c != 0 : c == colour) box = Grow(box, x, y);
    }
  return box;
}

std::string RunDirectory() {
  return BRIX_RUN_DIR;
}

bool RunDirectoryHas(const std::string& name) {
  return std::filesystem::exists(std::filesystem::path(RunDirectory()) / name);
}

void ScreenTest::SetUp() {
  ResetScript();
  // Stroked fonts load from the current directory, as they do for the program.
  ASSERT_EQ(chdir(RunDirectory().c_str()), 0);
}

void ScreenTest::TearDown() {
  EXPECT_TRUE(Script().keys.empty()) << "keys left unread: " << Script().keys.size();
}

void ScreenTest::EnterScreen(int width, int height) {
  // The blank surface must exist before Initialize, which enters mode 0 and refreshes the globals
  // checked below.
  brix::gfx::init_for_test(width, height);
  GraphMode = 0;
  Initialize();
  ASSERT_EQ(MaxX, width - 1);
  ASSERT_EQ(MaxY, height - 1);
}

const Frame& ScreenTest::LastPrompt() const {
  // This expectation only records a failure; calling back() on an empty list is undefined, so
  // callers need a prompt first.
  EXPECT_FALSE(Script().prompts.empty());
  return Script().prompts.back();
}

}  // namespace brix::demo_test

namespace brix::demo_test {

void ExpectSamePixels(const Frame& actual, const Frame& expected, Rect area) {
  const Rect diff = DifferingArea(actual, expected, area);
  EXPECT_LT(diff.right, diff.left) << "pixels differ in (" << diff.left << ", " << diff.top << ")-("
                                   << diff.right << ", " << diff.bottom << ")";
}

}  // namespace brix::demo_test
