/*
 * Checks the ranges and repeatability of the run time's random numbers, and its number formatting.
 * The generator's seed is shared state, so both random tests set it first and do not depend on the
 * order tests run in.
 */
#include "platform/runtime/dosrt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DosRuntime, RandStaysIn15BitsAndRepeatsAfterReseeding) {
  dosrt::srand(1958);
  std::vector<int> first;
  for (int i = 0; i < 20000; ++i) {
    const int r = dosrt::rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, dosrt::kRandMax);
    first.push_back(r);
  }
  dosrt::srand(1958);
  for (int expected : first) ASSERT_EQ(dosrt::rand(), expected);
}

TEST(DosRuntime, RandomScalesIntoRange) {
  dosrt::srand(7);
  // The top value stays below n: 32767 x 11 / 32768 is 10.99, cut to 10.
  for (int n : {1, 2, 11, 65, 254, 1024, 32767}) {
    for (int i = 0; i < 2000; ++i) {
      const int r = dosrt::random(n);
      ASSERT_GE(r, 0);
      ASSERT_LT(r, n);
    }
  }
  EXPECT_EQ(dosrt::random(0), 0);
}

TEST(DosRuntime, ItoaFormats) {
  char buf[40];
  const std::pair<int, const char*> cases[] = {{0, "0"}, {15, "15"}, {-7, "-7"}, {32767, "32767"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(std::string(dosrt::itoa(value, buf, 10)), text);
  EXPECT_EQ(std::string(dosrt::itoa(255, buf, 16)), "ff");
}
