// Interrupt 33h on a display with a mouse, and on one without.
#include <dos.h>
#include <gtest/gtest.h>

#include "tests/dos/fake_display.h"
#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/headless.h"

namespace {

using brix::test::FakeDisplay;

// Tests interrupt 33h by changing the fake display's pointer state, as a real mouse would, and
// reading the result back through registers. In the other direction, the calls that show, hide or
// place the pointer end up in the fake's records, which the tests inspect. The fixture opens a
// screen, installs the fake and gives it a matching frame size; a test that changes the mode must
// set that size again. Most tests begin with function 0, which resets the driver's state.
union REGS mouse(unsigned function, unsigned bx = 0, unsigned cx = 0, unsigned dx = 0) {
  union REGS r {};
  r.x.ax = static_cast<unsigned short>(function);
  r.x.bx = static_cast<unsigned short>(bx);
  r.x.cx = static_cast<unsigned short>(cx);
  r.x.dx = static_cast<unsigned short>(dx);
  int86(0x33, &r, &r);
  return r;
}

class Mouse : public ::testing::Test {
 protected:
  void SetUp() override {
    brix::test::fresh_screen(640, 480);
    // Only borrowed: the display system owns the fake, so the pointer is good until another
    // display is made active.
    d = &brix::test::use_fake_display();
    d->mouse.frame_width = 640;
    d->mouse.frame_height = 480;
  }
  void TearDown() override { brix::test::reset_graphics(); }
  FakeDisplay* d = nullptr;
};

TEST_F(Mouse, ResetFindsTwoButtonsAndHidesTheCursorUntilShownAsOftenAsHidden) {
  const union REGS r = mouse(0x00);
  EXPECT_EQ(r.x.ax, 0xFFFF);
  EXPECT_EQ(r.x.bx, 2);
  EXPECT_FALSE(d->pointer_shown);
  // With 0 as shown and a reset leaving -1, the calls below go 0, 0, -1, -2, -1, 0; the pointer is
  // visible only at 0.
  mouse(0x01);
  EXPECT_TRUE(d->pointer_shown);
  mouse(0x01);  // shown once is enough: the count stops at shown
  mouse(0x02);
  EXPECT_FALSE(d->pointer_shown);
  mouse(0x02);
  mouse(0x01);
  EXPECT_FALSE(d->pointer_shown) << "hidden twice needs showing twice";
  mouse(0x01);
  EXPECT_TRUE(d->pointer_shown);
}

TEST_F(Mouse, PositionAndButtonsInTheModesCoordinates) {
  struct Case {
    int width, height;  // 0: text mode
    int x, y;
    unsigned short cx, dx;
  };
  const Case cases[] = {
      {640, 480, 100, 50, 100, 50},
      {320, 200, 100, 50, 200, 50},  // 0 ... 639 across, as the PC's driver counted there
      {1024, 768, 1023, 767, 1023, 767},
      {0, 0, 100, 50, 96, 24},  // text mode: the 640 x 400 screen, 8 per 8 x 16 cell
  };
  // At 320 across, x doubles: 100 becomes 200. In text mode positions snap to cells: 100 / 8 is
  // column 12, reported as 96, and 50 / 16 is row 3, reported as 24.
  for (const Case& c : cases) {
    if (c.width == 0) {
      brix::test::reset_graphics();
      d->mouse.frame_width = 640;
      d->mouse.frame_height = 400;
    } else {
      brix::test::fresh_screen(c.width, c.height);
      d->mouse.frame_width = c.width;
      d->mouse.frame_height = c.height;
    }
    mouse(0x00);
    d->mouse.moved_to(c.x, c.y);
    // Button 1 is bit 1 of the state, hence the 2 expected in BX.
    d->mouse.pressed(1);
    const union REGS r = mouse(0x03);
    EXPECT_EQ(r.x.bx, 2) << "the right button";
    EXPECT_EQ(r.x.cx, c.cx) << c.width;
    EXPECT_EQ(r.x.dx, c.dx) << c.width;
    d->mouse.released(1);
  }
}

TEST_F(Mouse, RangesClampAndSettingThePositionMovesThePointer) {
  mouse(0x00);
  mouse(0x07, 0, 300, 100);  // given the wrong way round: 100 ... 300
  mouse(0x08, 0, 20, 40);
  d->mouse.moved_to(600, 5);
  union REGS r = mouse(0x03);
  EXPECT_EQ(r.x.cx, 300);
  EXPECT_EQ(r.x.dx, 20);
  mouse(0x04, 0, 150, 1000);
  // The clamped moves read through function 3 must not have moved the pointer; only setting the
  // position does.
  ASSERT_EQ(d->moves.size(), 1u);
  EXPECT_EQ(d->moves[0], std::make_pair(150, 40)) << "kept inside the range";
  mouse(0x00);  // a reset forgets the ranges
  d->mouse.moved_to(600, 5);
  r = mouse(0x03);
  EXPECT_EQ(r.x.cx, 600);
  EXPECT_EQ(r.x.dx, 5);

  brix::test::fresh_screen(320, 200);
  d->mouse.frame_width = 320;
  d->mouse.frame_height = 200;
  // The reverse of the doubled x: 639 in the driver's coordinates is pixel 319 of the frame.
  mouse(0x04, 0, 639, 199);
  EXPECT_EQ(d->moves.back(), std::make_pair(319, 199));
}

TEST_F(Mouse, PressAndReleaseCountsAreTakenOnce) {
  mouse(0x00);
  d->mouse.moved_to(10, 20);
  d->mouse.pressed(0);
  d->mouse.released(0);
  d->mouse.moved_to(30, 40);
  d->mouse.pressed(0);
  // Both presses are counted, with the position of the last one, (30, 40). The single release
  // keeps its own count and position, (10, 20).
  union REGS r = mouse(0x05, 0);
  EXPECT_EQ(r.x.ax, 1) << "the left button is down now";
  EXPECT_EQ(r.x.bx, 2);
  EXPECT_EQ(r.x.cx, 30);
  EXPECT_EQ(r.x.dx, 40);
  r = mouse(0x05, 0);
  EXPECT_EQ(r.x.bx, 0) << "counted already";
  r = mouse(0x06, 0);
  EXPECT_EQ(r.x.bx, 1);
  EXPECT_EQ(r.x.cx, 10);
  EXPECT_EQ(r.x.dx, 20);
  r = mouse(0x05, 7);  // no such button
  EXPECT_EQ(r.x.bx, 0);
}

TEST_F(Mouse, MotionCountsInMickeys) {
  mouse(0x00);
  d->mouse.moved_to(0, 0);
  // Reading the motion also clears it, so the move to the origin doesn't count in what follows.
  mouse(0x0B);
  d->mouse.moved_to(16, 8);
  d->mouse.moved_to(12, 10);
  // The two moves add up to 12 across and 10 down. Across that is 12 mickeys, one per pixel; down
  // it is 20, two per pixel.
  union REGS r = mouse(0x0B);
  EXPECT_EQ(static_cast<short>(r.x.cx), 12);
  EXPECT_EQ(static_cast<short>(r.x.dx), 20) << "16 mickeys per 8 pixels down";
  r = mouse(0x0B);
  EXPECT_EQ(r.x.cx, 0);
}

TEST(NoMouse, HeadlessAnswersThatNoDriverIsInstalled) {
  brix::test::use_headless("");
  // The sevens show that the call clears the registers instead of leaving them as they came.
  union REGS r = mouse(0x00, 7, 7, 7);
  EXPECT_EQ(r.x.ax, 0);
  EXPECT_EQ(r.x.bx, 0);
  r = mouse(0x03, 7, 7, 7);
  EXPECT_EQ(r.x.bx, 0);
  EXPECT_EQ(r.x.cx, 0);
  for (unsigned f : {0x01u, 0x02u, 0x04u, 0x05u, 0x07u, 0x0Bu, 0xFFFFu}) mouse(f, 1, 2, 3);
}

}  // namespace
