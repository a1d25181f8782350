/*
 * Drives kbhit, getch and delay on the headless display with prepared keys, and checks what the
 * program gets back. Keys come either from a string given to use_headless or from a pipe whose
 * read end the display takes while the test writes to the other end. The display is shared by the
 * whole process, so each key test installs its own before its first call. The text mode test
 * instead reports mode changes through gfx::observer() and compares standard output with the text
 * screen.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <conio.h>
#include "platform/display/display.h"
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/headless.h"

namespace {

namespace gfx = brix::gfx;
using brix::display::active;
using brix::test::use_headless;

TEST(HeadlessKeys, KbhitNeverConsumesAndGetchGivesExtendedKeysInTwoCodes) {
  // ESC [ A is the cursor-up sequence and comes out as 0, then scan code 72, between the two plain
  // letters.
  use_headless("a\x1b[Ax");
  EXPECT_TRUE(kbhit());
  EXPECT_TRUE(kbhit());
  EXPECT_EQ(getch(), 'a');
  EXPECT_TRUE(kbhit());
  EXPECT_EQ(getch(), 0);
  EXPECT_TRUE(kbhit());  // the scan code still waits
  EXPECT_EQ(getch(), 72);
  EXPECT_EQ(getch(), 'x');
}

TEST(HeadlessKeys, EndOfInputIsEscapeForEver) {
  use_headless("\r");
  EXPECT_EQ(getch(), 13);
  // Each round sees true, ESC, false; that false is given once, so the next round's kbhit is true
  // again.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 27);
    EXPECT_FALSE(kbhit()) << "once after the end's ESC, so while (kbhit()) getch(); ends";
  }
  use_headless("");
  EXPECT_TRUE(kbhit());
  EXPECT_EQ(getch(), 27);
}

class PipeInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::pipe(fds_), 0);
    brix::test::use_headless_fd(fds_[0]);
  }
  void TearDown() override {
    use_headless("");  // the display lets go of the descriptor before it closes
    close_writer();
    ::close(fds_[0]);
  }
  void write(const char* bytes) { ASSERT_GT(::write(fds_[1], bytes, strlen(bytes)), 0); }
  void close_writer() {
    if (fds_[1] >= 0) ::close(fds_[1]);
    // Marks the end as closed, so TearDown after a test that closed it does not close the same
    // number twice.
    fds_[1] = -1;
  }
  // kbhit as a polling loop sees it, for at most about a second.
  bool kbhit_within_a_second() {
    // Sleeps on every hundredth call only, since a single kbhit need not look at the input: 100000
    // calls make 1000 sleeps of at least 100 microseconds.
    for (int i = 0; i < 100000; ++i) {
      if (kbhit()) return true;
      if (i % 100 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
  }
  int fds_[2] = {-1, -1};
};

TEST_F(PipeInput, KbhitSeesKeysAsTheyArrive) {
  EXPECT_FALSE(kbhit());
  write("q");
  EXPECT_TRUE(kbhit_within_a_second());
  EXPECT_EQ(getch(), 'q');
  EXPECT_FALSE(kbhit());
  close_writer();
  EXPECT_TRUE(kbhit_within_a_second());
  EXPECT_EQ(getch(), 27);
}

TEST_F(PipeInput, TheGetchThatMeetsTheEndOfInputSaysSoOnceOnStandardError) {
  write("ab");
  // Bytes already in the pipe outlive its writer, so two getch calls still get letters and the
  // third is the first to meet the end.
  close_writer();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(getch(), 'a');
  EXPECT_EQ(getch(), 'b');
  EXPECT_EQ(getch(), 27);
  EXPECT_EQ(getch(), 27);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("standard input has no more keys; getch number 3 takes ESC\n"),
            std::string::npos)
      << said;
  EXPECT_EQ(said.find("getch number 4"), std::string::npos) << "said more than once";
}

TEST_F(PipeInput, KeysTypedDuringADelayComeInOnceTheProgramLooksForKeys) {
  EXPECT_FALSE(kbhit());
  EXPECT_FALSE(kbhit()) << "a look of its own only every few calls";
  write("k");
  delay(30);
  EXPECT_TRUE(kbhit()) << "the delay took the key as it came";
  EXPECT_EQ(getch(), 'k');
}

TEST_F(PipeInput, ADelayLeavesTheInputAloneUntilTheProgramLooksForKeys) {
  // No kbhit or getch comes before the delay, so both bytes, the digit and the newline, must still
  // be in the pipe.
  write("5\n");
  delay(30);
  char line[8] = {};
  EXPECT_EQ(::read(fds_[0], line, sizeof line), 2) << "the program's own read has its line";
}

TEST_F(PipeInput, GetchSleepsUntilAKeyComes) {
  std::thread writer([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    write("\x1b[6~");
  });
  EXPECT_EQ(getch(), 0);
  EXPECT_EQ(getch(), 81);
  // Joined before TearDown, which closes the descriptor the thread writes to.
  writer.join();
}

TEST(HeadlessDelay, WaitsTheMillisecondsWhenAsked) {
  use_headless("", true);
  const auto start = std::chrono::steady_clock::now();
  delay(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

TEST(TextMode, ConsoleTextLandsOnTheTextScreenOnlyWhileGraphicsIsLeft) {
  brix::test::fresh_screen(64, 48);
  use_headless("");
  ASSERT_NE(gfx::observer(), nullptr);
  gfx::observer()->graphics_entered(0);
  ::testing::internal::CaptureStdout();
  console_printf("before\n");
  gfx::observer()->text_mode_entered();
  EXPECT_TRUE(active().in_text_mode());
  console_printf("Now you are in text mode.\n\n");
  console_printf("Press any key to go back to graphics...");
  gfx::observer()->graphics_entered(0);
  console_printf("after %d\n", 42);
  EXPECT_EQ(
      ::testing::internal::GetCapturedStdout(),
      "before\nNow you are in text mode.\n\nPress any key to go back to graphics...after 42\n");

  const auto& screen = active().text_screen();
  EXPECT_FALSE(active().in_text_mode());
  // The two newlines leave row 1 blank and put the prompt on row 2; its 39 characters without a
  // newline leave the cursor at column 39.
  EXPECT_EQ(screen.row_text(0), "Now you are in text mode.");
  EXPECT_EQ(screen.row_text(2), "Press any key to go back to graphics...");
  EXPECT_EQ(screen.row_text(3), "");
  EXPECT_EQ(screen.cursor_column(), 39);

  gfx::observer()->text_mode_entered();  // a new visit starts on a clear screen
  EXPECT_EQ(active().text_screen().row_text(0), "");
  gfx::observer()->graphics_closed();
}

TEST(Registration, ProgramsOfThePlatformReportToTheDisplay) {
  EXPECT_NE(gfx::observer(), nullptr);
}

}  // namespace
