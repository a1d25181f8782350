// Runs demo screens on the scripted console in a real mode of the driver, and reads what
// they drew.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "scripted_console.h"

namespace screens_test {

class ScreenTest : public ::testing::Test {
 protected:
  // Enters graphics once for the whole test program, from the run directory.
  static void SetUpTestSuite();
  // Enters a mode and refreshes the demo globals, as a pass of the mode loop does.
  static void EnterMode(int16_t mode);
  // Enters a screen of any size with the settings of a fresh mode, for sizes the driver
  // lacks; the next EnterMode brings the driver back.
  static void EnterScreen(int width, int height);
};

// What draw() puts on an otherwise blank screen, with the whole screen as viewport.
Frame DrawnAlone(const std::function<void()>& draw);

// Success when everything `alone` sets shows in `frame` in `color` (other drawing around
// it does not count); an empty `alone` fails, so a blank drawing proves nothing.
::testing::AssertionResult Shows(const Frame& frame, const Frame& alone, uint8_t color);

// Pixels in the screen rectangle (inclusive) that are not 0.
int LitPixels(const Frame& frame, int left, int top, int right, int bottom);

}  // namespace screens_test

namespace screens_test {

// Pixels in the screen rectangle (inclusive) where the two frames differ.
int DifferingPixels(const Frame& a, const Frame& b, int left, int top, int right, int bottom);

}  // namespace screens_test
