// The run time's generator, pinned by values worked out by hand from its formula: each call
// steps the seed to seed x 22695477 + 1 (mod 2^32) and gives bits 16 to 30 of the new seed;
// random(n) is (rand() x n) / 32768, the product taken wide enough never to overflow.
#include <gtest/gtest.h>

#include "platform/runtime/dosrt.h"

namespace {

TEST(GeneratorFacts, RandFollowsTheFormula) {
  // From seed 1: 1 x 22695477 + 1 = 22695478 = 346 x 65536 + 20022, so the first value is 346;
  // the next seed is 22695478 x 22695477 + 1 mod 2^32 = 2156045615 = 32898 x 65536 + 42287,
  // whose bits 16 to 30 give 32898 - 32768 = 130; and so on.
  dosrt::srand(1);
  for (int expected : {346, 130, 10982, 1090, 11656, 7117, 17595, 6415})
    EXPECT_EQ(dosrt::rand(), expected);
  dosrt::srand(12345);
  for (int expected : {15301, 24996, 10921, 23577}) EXPECT_EQ(dosrt::rand(), expected);
}

TEST(GeneratorFacts, RandomScalesEachValueByNOver32768) {
  struct Call {
    int n, expected;
  };
  // Each call takes the next value of the sequence from seed 1 (346, 130, 10982, ...).
  const Call calls[] = {
      {1000, 10},       // 346 x 1000 / 32768 = 10.56
      {32767, 129},     // 130 x 32767 / 32768 = 129.996; dividing by 32767 would give 130
      {32768, 10982},   // n = 32768 gives the value itself
      {2, 0},           // 1090 x 2 / 32768 = 0.07
      {0, 0},           // random(0) is 0, and still takes its value (11656) from the sequence
      {32767, 7116},    // 7117 x 32767 / 32768 = 7116.78
      {65536, 35190},   // 17595 x 2
      {7, 1},           // 6415 x 7 / 32768 = 1.37
      {100000, 70031},  // 22948 x 100000 passes 2^31 - 1: still 22948 x 100000 / 32768
  };
  dosrt::srand(1);
  for (const Call& c : calls) EXPECT_EQ(dosrt::random(c.n), c.expected) << "random(" << c.n << ")";
}

}  // namespace
