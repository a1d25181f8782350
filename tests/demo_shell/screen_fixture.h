// Runs demo screens in process on a blank surface, with the scripted console.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "scripted_console.h"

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

// The folder where the build puts the program, its driver and its font files.
std::string RunDirectory();
// True when the run directory holds the given file.
bool RunDirectoryHas(const std::string& name);

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A width x height screen in the library's defaults, the globals set as the mode loop does.
  void EnterScreen(int width, int height);
  // The frame at the last key the program read.
  const Frame& LastPrompt() const;
};

}  // namespace brix::demo_test

namespace brix::demo_test {

// Fails with the first differing pixel when the two frames differ anywhere in `area`.
void ExpectSamePixels(const Frame& actual, const Frame& expected, Rect area);

}  // namespace brix::demo_test
