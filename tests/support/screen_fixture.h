// Runs demo screens in process with the scripted console, on a blank surface or in a mode of
// the driver, and reads what they drew.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "tests/support/scripted_console.h"

namespace brix::demo_test {

// A rectangle of screen pixels, edges included.
struct Rect {
  int left, top, right, bottom;
};

// Pixels of `colour` inside `area`.
int CountColour(const Frame& frame, Rect area, int colour);
// The smallest rectangle holding every pixel of `area` that differs between the two frames;
// right < left when none differ.
Rect DifferingArea(const Frame& a, const Frame& b, Rect area);
// Like DifferingArea, for the pixels of `colour` (or of any colour but 0 when colour is -1).
Rect ColouredArea(const Frame& frame, Rect area, int colour);
// Pixels in the screen rectangle (inclusive) that are not 0.
int LitPixels(const Frame& frame, int left, int top, int right, int bottom);
// Pixels in the screen rectangle (inclusive) where the two frames differ.
int DifferingPixels(const Frame& a, const Frame& b, int left, int top, int right, int bottom);

// What draw() puts on an otherwise blank screen, with the whole screen as viewport.
Frame DrawnAlone(const std::function<void()>& draw);
// Success when everything `alone` sets shows in `frame` in `color` (other drawing around
// it does not count); an empty `alone` fails, so a blank drawing proves nothing.
::testing::AssertionResult Shows(const Frame& frame, const Frame& alone, uint8_t color);

// The folder where the build puts the program, its driver and its font files.
std::string RunDirectory();
// True when the run directory holds the given file.
bool RunDirectoryHas(const std::string& name);

// Each test starts with a fresh script in the run directory, and must read every key it gave.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A width x height screen in the library's defaults, the globals set as the mode loop does.
  void EnterScreen(int width, int height);
  // A mode of the BRIX256 driver (loaded from the run directory the first time), the globals
  // refreshed as a pass of the mode loop does.
  void EnterMode(int16_t mode);
  // The driver's mode of that size, or a blank screen of it for sizes the driver lacks.
  void EnterModeOrScreen(int width, int height);
  // The frame at the last key the program read.
  const Frame& LastPrompt() const;
};

// Fails with the first differing pixel when the two frames differ anywhere in `area`.
void ExpectSamePixels(const Frame& actual, const Frame& expected, Rect area);

}  // namespace brix::demo_test
