#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/display/display.h"
#include "platform/display/headless_display.h"

namespace {

// Without a display server and with standard output going elsewhere than a terminal, the
// display is headless. Checked in a child, since the choice is made once per process.
TEST(ChooserDeathTest, NoServerNoTerminalMeansHeadless) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDIN_FILENO);  // a terminal's settings would stay changed after _Exit
        const bool headless =
            dynamic_cast<brix::display::HeadlessDisplay*>(&brix::display::active()) != nullptr;
        std::_Exit(headless ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ChooserDeathTest, DeadServerFallsBackToHeadless) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("DISPLAY", ":4711", 1);
        unsetenv("WAYLAND_DISPLAY");
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDIN_FILENO);  // a terminal's settings would stay changed after _Exit
        const bool headless =
            dynamic_cast<brix::display::HeadlessDisplay*>(&brix::display::active()) != nullptr;
        std::_Exit(headless ? 0 : 3);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
