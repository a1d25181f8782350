#include "platform/display/poll_throttle.h"

#include <gtest/gtest.h>
#include <time.h>

namespace {

using brix::display::PollThrottle;
using Rest = PollThrottle::Rest;

// Polls with nothing between them until a check comes; its verdict.
Rest spin_to_check(PollThrottle& t, bool picture_pending) {
  while (!t.check_due()) {
  }
  return t.rest_after_check(picture_pending, 7);
}

// The first verdict other than kNone within `checks` checks of pure spinning.
Rest first_rest(PollThrottle& t, bool picture_pending, int checks) {
  for (int i = 0; i < checks; ++i)
    if (const Rest r = spin_to_check(t, picture_pending); r != Rest::kNone) return r;
  return Rest::kNone;
}

TEST(PollThrottle, SpinningOverAnUnchangedPictureRestsUntilInput) {
  PollThrottle t;
  EXPECT_EQ(first_rest(t, false, 1000), Rest::kUntilInput);
}

TEST(PollThrottle, SpinningWhileThePictureChangesRestsOnlyAfterItsBudget) {
  PollThrottle t;
  const int64_t start = brix::display::monotonic_ns();
  EXPECT_EQ(first_rest(t, true, 10000000), Rest::kUntilFrame);
  EXPECT_GE(brix::display::monotonic_ns() - start, PollThrottle::kSpinBudgetNs);
  t.frame_shown();
  t.rested();
  EXPECT_EQ(spin_to_check(t, true), Rest::kNone) << "a shown frame starts the budget again";
}

TEST(PollThrottle, WorkBetweenPollsIsNeverThrottled) {
  PollThrottle t;
  for (int check = 0; check < 20; ++check) {
    for (bool due = false; !due;) {
      due = t.check_due();
      // Some real work between two polls: more than the spin window's share of a poll.
      const int64_t until = brix::display::monotonic_ns() + 1000;
      while (brix::display::monotonic_ns() < until) {
      }
    }
    ASSERT_EQ(t.rest_after_check(false, 7), Rest::kNone) << "check " << check;
  }
}

TEST(PollThrottle, DrawingBetweenQuickPollsIsNeverThrottled) {
  PollThrottle t;
  for (uint32_t serial = 1; serial < 2000; ++serial) {
    while (!t.check_due()) {
    }
    ASSERT_EQ(t.rest_after_check(true, serial), Rest::kNone) << "check " << serial;
  }
}

}  // namespace
