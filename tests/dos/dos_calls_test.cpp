// The plain calls of dos.h: the emulated memory and its BIOS data area, the clock, pauses.
#include <dos.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>

#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/headless.h"

namespace {

// Compares the plain dos.h calls with an independent view of the same thing: far pointers against
// peek and poke, the BIOS data area and the clock calls against the host's local time, and sleep
// against a steady clock. Tests that depend on the display install a headless one first, and its
// second argument decides whether delays really wait.
TEST(DosMemory, FarPointersReachTheSameBytesAsPeekAndPoke) {
  struct Case {
    unsigned segment, offset;
  };
  // The cases include both ends of the range: by segment times 16 plus offset, 0xFFFF:0xFFFF is
  // 0x10FFEF, beyond the first megabyte.
  for (const Case c : {Case{0xA000, 0}, Case{0xA000, 0xFFFF}, Case{0xB800, 0x0F9E},
                       Case{0x1234, 0x5678}, Case{0xFFFF, 0xFFFF}, Case{0, 0x0500}}) {
    auto* p = static_cast<unsigned char*>(MK_FP(c.segment, c.offset));
    p[0] = 0x5A;
    EXPECT_EQ(peekb(c.segment, c.offset), 0x5A);
    pokeb(c.segment, c.offset, 0x21);
    EXPECT_EQ(p[0], 0x21);
    // The same address again, whichever segment names it.
    EXPECT_EQ(MK_FP(FP_SEG(p), FP_OFF(p)), p) << std::hex << c.segment << ":" << c.offset;
  }
  EXPECT_EQ(FP_SEG(MK_FP(0xA000, 0x1234)), 0xA000u);
  EXPECT_EQ(FP_OFF(MK_FP(0xA000, 0x1234)), 0x1234u);
  poke(0x2000, 0x10, -2);
  EXPECT_EQ(peek(0x2000, 0x10), -2);
  // -2 is 0xFFFE stored low byte first, so the second byte is 0xFF.
  EXPECT_EQ(peekb(0x2000, 0x11), static_cast<char>(0xFF));
  int local = 0;
  EXPECT_EQ(FP_SEG(&local), 0u) << "an ordinary pointer has no segment";
}

TEST(DosMemory, TheBiosDataAreaFollowsTheScreenAndTheClock) {
  brix::test::use_headless("");
  brix::test::reset_graphics();
  EXPECT_EQ(peekb(0x40, 0x49), 3) << "text mode";
  EXPECT_EQ(peekb(0x40, 0x4A), 80);
  brix::test::fresh_screen(640, 480);
  EXPECT_EQ(peekb(0x40, 0x49), 0x12);
  EXPECT_EQ(peekb(0x40, 0x17), 0) << "no shift keys held headless";

  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const long seconds = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
  const auto* ticks = static_cast<const uint32_t*>(MK_FP(0x40, 0x6C));
  // Noon, 43200 seconds, gives 786520 ticks. The product passes 32 bits, and the 40 ticks allowed
  // below are about two seconds.
  const long expected = seconds * 1193180L / 65536L;
  EXPECT_NEAR(static_cast<double>(*ticks), static_cast<double>(expected), 40.0);
  brix::test::reset_graphics();
}

TEST(DosClock, DateAndTimeAreTheLocalClock) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  struct date d {};
  struct time t {};
  getdate(&d);
  gettime(&t);
  EXPECT_EQ(d.da_year, local.tm_year + 1900);
  EXPECT_EQ(d.da_mon, local.tm_mon + 1);
  EXPECT_LE(t.ti_hund, 99);
  EXPECT_LE(t.ti_hour, 23);
  EXPECT_NEAR(t.ti_hour * 60 + t.ti_min, local.tm_hour * 60 + local.tm_min, 1);
  setdate(&d);  // changes nothing, and nothing breaks
  settime(&t);
  getdate(nullptr);
  gettime(nullptr);
  setdate(nullptr);
  settime(nullptr);
}

TEST(DosPauses, SleepIsADelayAndTheToneIsHarmlessHeadless) {
  // Delays really wait here, so the quick return shows that sleep(0) itself takes no time.
  brix::test::use_headless("", true);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(sleep(0), 0u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  brix::test::use_headless("", false);  // delays return at once: a long sleep costs nothing
  EXPECT_EQ(sleep(UINT_MAX), 0u);
  for (const unsigned hz : {0u, 1u, 440u, 20000u, 20001u, UINT_MAX}) sound(hz);
  nosound();
  disable();
  enable();
  SREGS s;
  // Filled with a nonzero pattern so that a DS of 0 afterwards must have been written by segread.
  std::memset(&s, 0x55, sizeof s);
  segread(&s);
  EXPECT_EQ(s.ds, 0);
  segread(nullptr);
}

}  // namespace
