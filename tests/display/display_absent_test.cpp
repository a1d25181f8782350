#include <gtest/gtest.h>

#include "state.h"

TEST(Registration, GraphicsAloneHasNoDisplay) {
  EXPECT_EQ(brix::gfx::observer(), nullptr);
}
