// The old C library's far heap (alloc.h), memory blocks (mem.h) and clock, as classic programs
// use them.
#include <alloc.h>
#include <gtest/gtest.h>
#include <mem.h>
#include <time.h>

#include <cstring>
#include <type_traits>

namespace {

TEST(FarHeap, BlocksAreOrdinaryBlocks) {
  auto* block = static_cast<unsigned char*>(farmalloc(100000UL));
  ASSERT_NE(block, nullptr);
  std::memset(block, 7, 100000);
  // The result replaces the old pointer, because growing may move the block.
  block = static_cast<unsigned char*>(farrealloc(block, 200000UL));
  ASSERT_NE(block, nullptr);
  // Index 99999 is the last byte of the original 100000, the far end of what must be carried over.
  EXPECT_EQ(block[99999], 7) << "a grown block keeps what it held";
  farfree(block);

  auto* zeroed = static_cast<unsigned char*>(farcalloc(1000UL, 8UL));
  ASSERT_NE(zeroed, nullptr);
  for (int i = 0; i < 8000; ++i) ASSERT_EQ(zeroed[i], 0);
  farfree(zeroed);
  farfree(nullptr);
}

TEST(FarHeap, FreeMemoryIsWhatTheMachineHasFree) {
  const unsigned long far_left = farcoreleft();
  EXPECT_GT(far_left, 64UL * 1024) << "enough for a screen's image, as programs check";
  EXPECT_LE(static_cast<unsigned long>(coreleft()), far_left);
  EXPECT_GT(coreleft(), 0u);
}

TEST(MemBlocks, MovmemAndSetmemTakeTheOldOrderOfArguments) {
  char text[12] = "abcdefghij";
  movmem(text, text + 2, 5);  // source first, overlapping
  // The bytes abcde land on positions 2 to 6, over part of their own source. A plain forward copy
  // would reread bytes it had just written and give "abababahij".
  EXPECT_STREQ(text, "ababcdehij");
  setmem(text, 3, 'z');  // length before the value
  EXPECT_STREQ(text, "zzzbcdehij");
}

TEST(ClassicClock, CountsTheTimeAProgramWaitsAndTicksAtClkTck) {
  // With an integer CLK_TCK the division would drop the fraction, and a 30 ms wait would come out
  // as 0 seconds.
  static_assert(std::is_same<decltype(CLK_TCK), double>::value, "(end - start) / CLK_TCK");
  EXPECT_EQ(CLK_TCK, static_cast<double>(CLOCKS_PER_SEC));
  const clock_t start = clock();
  EXPECT_GE(start, 0) << "counted from the program's start";
  const timespec pause = {0, 30 * 1000 * 1000};
  nanosleep(&pause, nullptr);
  const double seconds = (clock() - start) / CLK_TCK;
  EXPECT_GE(seconds, 0.03) << "a wait uses no processor time, but the time passed";
  // The upper bound is loose, so a slow machine passes while a wrong unit of time does not.
  EXPECT_LT(seconds, 60.0);
}

}  // namespace
