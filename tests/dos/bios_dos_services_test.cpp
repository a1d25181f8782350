// int86 and friends: the video BIOS through the adapter seam and on the console, the keyboard
// and clock BIOS (also through bios.h), and DOS's console, time and version functions.
#include <bios.h>
#include <dos.h>
#include <graphics.h>
#include <gtest/gtest.h>
#undef interrupt  // the adapter below has a method of that name

#include <cstring>
#include <ctime>

#include "platform/bios/adapter.h"
#include "platform/display/display.h"
#include "platform/graphics/state.h"
#include "tests/dos/fake_display.h"
#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/headless.h"
#include "tests/support/seams/scoped_adapter.h"

namespace {

// Drives DOS and BIOS services by loading registers into a REGS record, raising the interrupt, and
// checking both the returned registers and what the call did to the emulated screen. Most calls go
// through one helper that zeroes the record, fills AX to DX and passes the same record as input
// and output. A fixture prepares text mode with a headless display, and derived fixtures supply
// its key text; the graphics tests set up their own screen. Cursor, waiting keys and palette
// persist from one call to the next, so the order of calls inside a test matters.
union REGS call(int intno, unsigned ax, unsigned bx = 0, unsigned cx = 0, unsigned dx = 0) {
  union REGS r;
  std::memset(&r, 0, sizeof r);
  r.x.ax = static_cast<unsigned short>(ax);
  r.x.bx = static_cast<unsigned short>(bx);
  r.x.cx = static_cast<unsigned short>(cx);
  r.x.dx = static_cast<unsigned short>(dx);
  // The carry goes in set, so a test that finds it 0 afterwards knows that the call cleared it.
  r.x.cflag = 1;
  int86(intno, &r, &r);
  return r;
}

// Asks for the active display at each use instead of keeping a reference, because every fixture
// setup installs a new display.
const brix::console::TextScreen& screen() {
  return brix::display::active().text_screen();
}

class InTextMode : public ::testing::Test {
 protected:
  void SetUp() override {
    brix::test::reset_graphics();
    // SetUp runs after construction, so this virtual call reaches the derived fixture's keys; from
    // a constructor it would get the empty string.
    brix::test::use_headless(keys());
    ::testing::internal::CaptureStdout();  // the text screen's copy
  }
  // GoogleTest allows one stdout capture at a time, so it has to end here before the next test's
  // SetUp starts another.
  void TearDown() override { ::testing::internal::GetCapturedStdout(); }
  virtual const char* keys() const { return ""; }
};

TEST_F(InTextMode, TheVideoBiosAsksTheAdapterThatDetectionAsks) {
  // AL goes in as 0 and BL as 0x11, so the values expected below can't be leftovers of the input.
  const union REGS r = call(0x10, 0x1200, 0x0011);
  EXPECT_EQ(r.h.al, 0x12);
  EXPECT_EQ(r.h.bl, 0x10);
  EXPECT_EQ(r.x.cflag, 0);

  // Leaves the registers as they came. AL is 0 in 0x1200, so an AL still 0 shows that the call
  // reached this adapter.
  class Absent final : public bios::Adapter {
    void interrupt(int, bios::Registers&) override {}
    uint16_t read_word(uint16_t, uint16_t) override { return 0xFFFF; }
  } absent;
  // Declared after the adapter it refers to, and therefore destroyed before it.
  const brix::test::ScopedAdapter scoped(absent);
  EXPECT_EQ(call(0x10, 0x1200, 0x0011).h.al, 0x00) << "an adapter without the function";
}

TEST_F(InTextMode, CursorTeletypeAndCellWritesLandOnTheTextScreen) {
  call(0x10, 0x0200, 0, 0, 0x0305);  // row 3, column 5
  const union REGS where = call(0x10, 0x0300);
  EXPECT_EQ(where.h.dh, 3);
  EXPECT_EQ(where.h.dl, 5);
  // The function goes in AH and the character in AL, so 0x0E00 | 'H' is 0x0E48.
  call(0x10, 0x0E00 | 'H');
  call(0x10, 0x0E00 | 'i');
  EXPECT_EQ(screen().row_text(3), "     Hi");
  call(0x10, 0x0900 | '*', 0x1E, 3);  // three stars in yellow on blue; the cursor stays
  EXPECT_EQ(screen().row_text(3), "     Hi***");
  // "Hi" filled columns 5 and 6, so the stars cover 7 to 9. Column 9 holds the last one, and the
  // cursor must still be at 7.
  EXPECT_EQ(screen().attribute_at(9, 3), 0x1E);
  EXPECT_EQ(call(0x10, 0x0300).h.dl, 7);
  // Reads the cell under the cursor, which is the first star since writing the stars didn't move
  // it.
  const union REGS cell = call(0x10, 0x0800);
  EXPECT_EQ(cell.h.al, '*');
  EXPECT_EQ(cell.h.ah, 0x1E);
  const union REGS mode = call(0x10, 0x0F00);
  EXPECT_EQ(mode.h.al, 3);
  EXPECT_EQ(mode.h.ah, 80);
  EXPECT_EQ(call(0x10, 0x1A00).h.bl, 0x08) << "a VGA with a colour screen";
}

TEST_F(InTextMode, DosWritesCharactersAndDollarStringsAndAnswersTheClock) {
  // The text must lie in emulated memory so that DS:DX can name it; an ordinary pointer has no
  // segment to pass.
  char* text = static_cast<char*>(MK_FP(0x5000, 0x0010));
  std::strcpy(text, "DOS says hi$ignored");
  union REGS r {};
  struct SREGS s {};
  r.h.ah = 0x09;
  r.x.dx = FP_OFF(text);
  s.ds = FP_SEG(text);
  intdosx(&r, &r, &s);
  // The exclamation mark lands right behind "hi", which shows that output stopped at the dollar
  // sign and that both calls share one cursor.
  bdos(0x02, '!', 0);
  EXPECT_EQ(screen().row_text(0), "DOS says hi!");

  const union REGS version = call(0x21, 0x3000);
  EXPECT_EQ(version.h.al, 5);
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  const union REGS date = call(0x21, 0x2A00);
  EXPECT_EQ(date.x.cx, t.tm_year + 1900);
  EXPECT_EQ(date.h.dh, t.tm_mon + 1);
  const union REGS time = call(0x21, 0x2C00);
  // Compared in whole minutes with one to spare, since the minute may turn between the two
  // readings: 10:59 and 11:00 give 659 and 660.
  EXPECT_NEAR(time.h.ch * 60 + time.h.cl, t.tm_hour * 60 + t.tm_min, 1);
  const union REGS rtc = call(0x1A, 0x0200);
  EXPECT_EQ(rtc.h.ch, (t.tm_hour / 10) << 4 | (t.tm_hour % 10)) << "hours in BCD";
  const union REGS ticks = call(0x1A, 0x0000);
  // CX is the high word of the tick count and DX the low one. At noon CX is 12 and DX about 89:
  // 786521 ticks, or 43200 seconds at 18.2065 a second.
  const long seconds = t.tm_hour * 3600L + t.tm_min * 60L + t.tm_sec;
  EXPECT_NEAR((ticks.x.cx << 16 | ticks.x.dx) / 18.2065, static_cast<double>(seconds), 3.0);
}

class WithKeys : public InTextMode {
  const char* keys() const override { return "a\x1b[Aq\rline\r"; }
};

TEST_F(WithKeys, TheKeyboardBiosPeeksAndReadsCharacterAndScanCode) {
  // Function 1 only looks at the next key; a clear zero flag, bit 0x40, means that one waits.
  union REGS r = call(0x16, 0x0100);
  EXPECT_EQ(r.x.flags & 0x40, 0) << "a key waits";
  // The scan code 0x1E is in the high byte and the character 0x61, 'a', in the low one.
  EXPECT_EQ(r.x.ax, 0x1E61);
  EXPECT_EQ(call(0x16, 0x0100).x.ax, 0x1E61) << "a peek takes nothing";
  EXPECT_EQ(call(0x16, 0x0000).x.ax, 0x1E61);
  EXPECT_EQ(call(0x16, 0x0100).x.ax, 0x4800) << "an extended key: no character";
  EXPECT_EQ(call(0x16, 0x1000).x.ax, 0x4800);
  EXPECT_EQ(call(0x21, 0x0800).h.al, 'q') << "DOS reads the same keys";
  EXPECT_EQ(call(0x21, 0x0700).h.al, 13);

  char* buffer = static_cast<char*>(MK_FP(0x6000, 0));
  // The first byte gives the capacity, DOS puts the count in the second, and the text starts at
  // the third. The count of 4 leaves out the CR, though the CR is stored as the fifth character.
  buffer[0] = 10;  // room for 9 characters and the CR
  union REGS line {};
  struct SREGS s {};
  line.h.ah = 0x0A;
  s.ds = 0x6000;
  intdosx(&line, &line, &s);
  EXPECT_EQ(buffer[1], 4);
  EXPECT_EQ(std::string(buffer + 2, 5), "line\r");

  EXPECT_EQ(call(0x21, 0x0B00).h.al, 0xFF) << "the end of input is ESC, always waiting";
  EXPECT_EQ(call(0x16, 0x0000).x.ax, 0x011B);
  EXPECT_EQ(call(0x16, 0x0200).h.al, 0) << "no shift key is held headless";
}

class KeysForBioskey : public InTextMode {
  const char* keys() const override { return "a\x1b[D"; }
};

TEST_F(KeysForBioskey, BioskeyPeeksReadsAndAnswersTheOtherBiosCalls) {
  EXPECT_EQ(bioskey(1), 0x1E61) << "a waiting key: scan code and character";
  EXPECT_EQ(_bios_keybrd(_KEYBRD_READY), 0x1E61u) << "a peek takes nothing";
  EXPECT_EQ(bioskey(0), 0x1E61);
  // Another peek: Left stays queued until the _NKEYBRD_READ call below takes it.
  EXPECT_EQ(bioskey(0x11), 0x4B00) << "Left: no character";
  EXPECT_EQ(_bios_keybrd(_NKEYBRD_READ), 0x4B00u);
  EXPECT_EQ(bioskey(0), 0x011B) << "the end of input is ESC";
  EXPECT_EQ(bioskey(2), 0) << "no shift key is held headless";
  EXPECT_EQ(bioskey(7), 0);
  EXPECT_EQ(bioskey(-1), 0);

  const long ticks = biostime(0, 0L);
  // Starts at -1 so that a call which stored nothing would fail the comparison with the earlier
  // tick count.
  long by_the_other_call = -1;
  EXPECT_EQ(_bios_timeofday(_TIME_GETCLOCK, &by_the_other_call), 0u);
  EXPECT_GE(by_the_other_call, ticks);
  EXPECT_LE(by_the_other_call, ticks + 19) << "within a second of each other";
  EXPECT_LT(ticks, 1573041L) << "a day has 1573040 ticks";
  EXPECT_EQ(biostime(1, 0L), 0L) << "setting the clock changes nothing";
  EXPECT_EQ(biosequip(), 0x26) << "a colour screen at 80 columns, a mouse port";
  EXPECT_EQ(_bios_equiplist(), 0x26u);
  EXPECT_EQ(biosmemory(), 640);
  EXPECT_EQ(_bios_memsize(), 640u);
}

// Needs the fake display, whose key_waiting is false; a headless display at the end of its input
// reports ESC as waiting.
TEST(Bioskey, ReportsNoKeyWhileNoneWaits) {
  brix::test::reset_graphics();
  brix::test::use_fake_display();
  EXPECT_EQ(bioskey(1), 0);
  EXPECT_EQ(_bios_keybrd(_NKEYBRD_READY), 0u);
}

TEST(InGraphics, PaletteRegistersAreTheLivePalette) {
  brix::test::use_headless("");
  brix::test::fresh_screen(640, 480);
  // DH is red, CH green and CL blue, each from 0 to 63. The live palette holds 8 bits a channel:
  // 63 becomes 255, and green shifted right by 2 gives 32 again.
  call(0x10, 0x1010, 5, 0x2010, 0x3F00);  // entry 5: red 63, green 32, blue 16
  const brix::gfx::Rgb c = brix::gfx::state().palette[5];
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g >> 2, 32);
  const union REGS r = call(0x10, 0x1015, 5);
  EXPECT_EQ(r.h.dh, 63);
  EXPECT_EQ(r.h.ch, 32);
  EXPECT_EQ(r.h.cl, 16);
  EXPECT_EQ(call(0x10, 0x0F00).h.al, 0x12);
  brix::test::reset_graphics();
}

// Programs that set pixels through the video BIOS instead of putpixel: screen coordinates,
// whatever the viewport; bit 7 exclusive-ors in the sixteen-colour modes.
TEST(InGraphics, TheVideoBiosWritesAndReadsPixels) {
  brix::test::reset_graphics();
  brix::test::use_headless("");
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  ASSERT_EQ(graphresult(), grOk);
  setviewport(100, 100, 200, 200, 1);
  call(0x10, 0x0C0E, 0, 10, 20);  // yellow at (10, 20), outside the viewport
  // getpixel counts from the viewport's corner, so the screen's (10, 20) is (-90, -80) here.
  EXPECT_EQ(getpixel(10 - 100, 20 - 100), static_cast<unsigned>(YELLOW));
  EXPECT_EQ(call(0x10, 0x0D00, 0, 10, 20).h.al, YELLOW);
  // 0x8F is bit 7 plus colour 15; over yellow, 14, the exclusive-or leaves 1.
  call(0x10, 0x0C8F, 0, 10, 20);  // exclusive-or with white
  EXPECT_EQ(call(0x10, 0x0D00, 0, 10, 20).h.al, YELLOW ^ WHITE);
  call(0x10, 0x0C0E, 0, 640, 0);  // off the screen: nothing, and no fault
  EXPECT_EQ(call(0x10, 0x0D00, 0, 640, 0).h.al, 0);
  EXPECT_EQ(call(0x10, 0x0D00, 0, 0xFFFF, 0xFFFF).h.al, 0);
  closegraph();
  EXPECT_EQ(call(0x10, 0x0D00, 0, 10, 20).h.al, 0) << "in text mode there are no pixels";
  brix::test::reset_graphics();
}

TEST(Int86, NullRecordsAndUnknownInterruptsAreHarmless) {
  brix::test::use_headless("");
  union REGS r {};
  r.x.ax = 0x1234;
  r.x.si = 0x5678;
  // int86 returns the resulting AX, and an interrupt nobody serves leaves the registers as they
  // were.
  EXPECT_EQ(int86(0x99, &r, &r), 0x1234);
  EXPECT_EQ(r.x.si, 0x5678);
  EXPECT_EQ(int86(0x10, nullptr, nullptr), 0);
  int86(0x33, &r, nullptr);
  int86x(0x21, nullptr, &r, nullptr);
  intr(0x10, nullptr);
  struct REGPACK pack {};
  pack.r_ax = 0x3000;
  intr(0x21, &pack);
  EXPECT_EQ(pack.r_ax & 0xFF, 5);
}

TEST(Int86DeathTest, DosEndsTheProgramWithItsStatus) {
  // The exit happens in the death test's child process, so the test run goes on; the status 3 is
  // AL.
  EXPECT_EXIT(call(0x21, 0x4C03), ::testing::ExitedWithCode(3), "");
}

}  // namespace
