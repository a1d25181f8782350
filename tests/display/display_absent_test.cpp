/*
 * Checks that no observer is registered when no test installs one.
 */
#include <gtest/gtest.h>

#include "platform/graphics/state.h"

TEST(Registration, GraphicsAloneHasNoDisplay) {
  EXPECT_EQ(brix::gfx::observer(), nullptr);
}
