// Interrupt handlers set with setvect and the ports old programs read and write directly.
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <vector>

#include "platform/graphics/state.h"
#include "tests/dos/fake_display.h"
#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/headless.h"

namespace {

// Installs interrupt handlers and works the keyboard, timer, speaker, palette and retrace ports as
// an old program would. Handlers take no arguments, so they report through these globals, which
// the tests clear before use. Handler calls come while the program polls keys or waits in delay,
// and the tests check what was recorded afterwards. Vectors and the timer's rate outlast a test,
// so each test that changes them puts them back.
std::vector<int> g_codes;
int g_ticks = 0;
int g_user_ticks = 0;
brix_interrupt_handler g_old_keyboard = nullptr;

void keyboard_handler() {
  g_codes.push_back(inportb(0x60));
  g_old_keyboard();  // chaining, as careful programs do
  outportb(0x20, 0x20);
}
void timer_handler() {
  ++g_ticks;
}
void user_tick_handler() {
  ++g_user_ticks;
}

TEST(KeyboardInterrupt, TheHandlerSeesEveryMakeAndBreakCode) {
  brix::test::use_headless("aB\x1b[A");
  g_codes.clear();
  // Saved before the new handler goes in, because keyboard_handler calls through this pointer on
  // every code.
  g_old_keyboard = getvect(9);
  setvect(9, keyboard_handler);
  EXPECT_EQ(static_cast<brix_plain_interrupt_handler>(getvect(9)), &keyboard_handler);
  EXPECT_TRUE(kbhit());
  EXPECT_EQ(getch(), 'a') << "keys still reach getch";
  EXPECT_EQ(getch(), 'B');
  // An extended key takes two reads: 0, then its scan code, 72 or 0x48 for Up.
  EXPECT_EQ(getch(), 0);
  EXPECT_EQ(getch(), 72);
  delay(0);
  // A release is the press code plus 0x80: 0x1E, then 0x9E. The capital B is wrapped in shift
  // going down, 0x2A, and up, 0xAA; Up puts 0xE0 before both of its codes.
  const std::vector<int> expected = {0x1E, 0x9E, 0x2A, 0x30, 0xB0, 0xAA, 0xE0, 0x48, 0xE0, 0xC8};
  ASSERT_GT(g_codes.size(), expected.size());
  EXPECT_EQ(std::vector<int>(g_codes.begin(), g_codes.begin() + 10), expected);
  // The input has ended: as getch gets ESC, the handler sees it go down and up, again and again.
  for (size_t i = expected.size(); i < g_codes.size(); ++i)
    EXPECT_EQ(g_codes[i], (i - expected.size()) % 2 == 0 ? 0x01 : 0x81) << "code " << i;

  setvect(9, static_cast<brix_interrupt_handler>(
                 nullptr));  // no handler at all: the default one again, never a crash
  EXPECT_EQ(getvect(9), g_old_keyboard);
  brix::test::use_headless("x");
  g_codes.clear();
  kbhit();
  EXPECT_TRUE(g_codes.empty());
}

TEST(KeyboardPort, APollingProgramReadsEachCodeInTurn) {
  // A pipe can be empty and still open, which a fixed key text can't: the test needs "no key yet"
  // apart from "end of input".
  int keys[2];
  ASSERT_EQ(pipe(keys), 0);
  ASSERT_EQ(write(keys[1], "a", 1), 1);
  brix::test::use_headless_fd(keys[0]);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) seen.push_back(inportb(0x60));
  EXPECT_EQ(seen, (std::vector<int>{0x1E, 0x9E, 0x9E, 0x9E}))
      << "A goes down, then up; with no new key the port keeps its last code";

  // Closing the only write end turns the empty pipe into the end of input.
  close(keys[1]);
  seen.clear();
  int code = 0x9E;
  // Gives up after 1000 frames, so a missing end of input fails the comparison below instead of
  // hanging the test.
  for (int frames = 0; code == 0x9E && frames < 1000; ++frames) {  // a game's frames
    code = inportb(0x60);
    delay(1);
  }
  seen.push_back(code);
  for (int i = 0; i < 3; ++i) seen.push_back(inportb(0x60));
  EXPECT_EQ(seen, (std::vector<int>{0x01, 0x81, 0x01, 0x81}))
      << "at the end of the input ESC goes down and up, as often as the program looks";
  // Replaces the display that reads from the pipe before the read end is closed.
  brix::test::use_headless("");
  close(keys[0]);
}

TEST(TimerInterrupt, TicksComeAtTheRateTheTimerIsSetTo) {
  brix::test::use_headless("", true);
  g_ticks = g_user_ticks = 0;
  setvect(0x1C, user_tick_handler);
  outportb(0x43, 0x36);  // channel 0 at 1000 a second
  // The divisor goes low byte first: 1193 is 0x04A9, so 0xA9 and then 0x04. The timer's 1193182
  // counts a second over 1193 make about 1000 ticks.
  outportb(0x40, 1193 & 0xFF);
  outportb(0x40, 1193 >> 8);
  const auto start = std::chrono::steady_clock::now();
  delay(60);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(g_user_ticks, 55) << "the BIOS's timer handler calls the user tick";
  // Bounded by the measured time, since a busy machine may stretch the delay well past 60 ms.
  EXPECT_LE(g_user_ticks, ms + 2);

  const brix_interrupt_handler bios_timer = getvect(8);
  setvect(8, timer_handler);  // no chaining
  const int user_before = g_user_ticks;
  delay(20);
  EXPECT_GE(g_ticks, 15);
  EXPECT_EQ(g_user_ticks, user_before) << "taking over 8 without chaining stops 1Ch";
  setvect(8, bios_timer);
  setvect(0x1C, static_cast<brix_interrupt_handler>(nullptr));
  outportb(0x43, 0x36);  // back to 18.2 a second
  // A divisor of 0 counts as 65536, which gives the 18.2 ticks a second.
  outportb(0x40, 0);
  outportb(0x40, 0);
}

TEST(SpeakerPorts, ThePitsChannelTwoAndPort61hMakeTheTone) {
  // The fake records each tone in hertz, so the port writes can be checked without sound.
  brix::test::FakeDisplay& d = brix::test::use_fake_display();
  outportb(0x43, 0xB6);
  outportb(0x42, 2711 & 0xFF);  // 1193182 / 2711: 440 Hz
  outportb(0x42, 2711 >> 8);
  // Bits 0 and 1 together let the tone through; reading the port first keeps its other bits.
  outportb(0x61, inportb(0x61) | 3);
  ASSERT_FALSE(d.tones.empty());
  EXPECT_EQ(d.tones.back(), 440u);
  outportb(0x61, inportb(0x61) & ~3);
  EXPECT_EQ(d.tones.back(), 0u);
  sound(1000);
  EXPECT_EQ(d.tones.back(), 1000u);
  EXPECT_EQ(inportb(0x61) & 3, 3) << "sound sets the speaker's gate as the PC did";
  sound(30000);  // beyond hearing: silence
  EXPECT_EQ(d.tones.back(), 0u);
  sound(1);  // below the PIT's slowest tone: its slowest
  EXPECT_EQ(d.tones.back(), 1193182u / 65535u);
  nosound();
  EXPECT_EQ(d.tones.back(), 0u);
}

TEST(PalettePorts, TheDacIsTheLivePalette) {
  brix::test::use_headless("");
  brix::test::fresh_screen(320, 200);
  outportb(0x3C8, 200);
  // Six values fill entries 200 and 201, red, green and blue each, without the index being written
  // again.
  for (const int v : {10, 20, 30, 63, 0, 1}) outportb(0x3C9, static_cast<unsigned char>(v));
  const auto& p = brix::gfx::state().palette;
  EXPECT_EQ(p[200].r >> 2, 10);
  EXPECT_EQ(p[201].r, 255) << "the index moves on after three values";
  // Reading has its own index port, 0x3C7; writing above used 0x3C8.
  outportb(0x3C7, 200);
  std::vector<int> back;
  for (int i = 0; i < 6; ++i) back.push_back(inportb(0x3C9));
  EXPECT_EQ(back, (std::vector<int>{10, 20, 30, 63, 0, 1}));
  brix::test::reset_graphics();
}

TEST(RetracePort, WaitingForTheRetraceEndsAndTheRestReadHarmlessly) {
  brix::test::use_headless("");
  for (int frame = 0; frame < 3; ++frame) {
    // First waits out a retrace already in progress, then for the next to begin, so each pass
    // needs bit 3 to change. A constant reading would hang here.
    while (inportb(0x3DA) & 8) {
    }
    while (!(inportb(0x3DA) & 8)) {
    }
  }
  EXPECT_EQ(inportb(0x1234), 0xFF);
  outportb(0x1234, 1);
  // A word write sends the low byte to 0x3C8 and the high byte to the next port, 0x3C9.
  outport(0x3C8, 0x3F07);  // index 7, then a first value
  EXPECT_EQ(inport(0x3C7) & 0xFF, 0x03);
  outportb(0x43, 0x00);  // latch channel 0: two reads give one count
  const int count = inportb(0x40) | inportb(0x40) << 8;
  EXPECT_GE(count, 0);
  EXPECT_LE(count, 0xFFFF);
  disable();
  enable();
}

}  // namespace
