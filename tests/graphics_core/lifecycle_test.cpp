// Entering, switching and leaving modes; the driver table; detection.
#include <gtest/gtest.h>

#include <cstring>

#include <graphics.h>
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

// Follows a graphics session from initgraph through mode changes, text mode and closegraph, and
// checks what each step resets, keeps or refuses. The fixture writes a driver file into a scratch
// directory, and its helper installs that driver and enters a mode. An observer adds each
// transition to one string, so comparing the string catches a missing, repeated or misplaced
// notice. Because the session is global, the fixture resets it before each test and removes the
// observer afterwards.
struct RecordingObserver : GraphicsObserver {
  std::string events;
  void graphics_entered(int mode) override { events += "enter" + std::to_string(mode) + " "; }
  void text_mode_entered() override { events += "text "; }
  void graphics_closed() override { events += "closed "; }
};

// The result names the mode to use. This routine returns int16_t and the next one int, so
// installuserdriver is given both signatures.
int16_t detect_brix_mode_3() {
  return 3;
}
// A negative result means that the routine does not claim the adapter.
int detect_nothing() {
  return grError;
}

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    brix::test::reset_graphics();
    ASSERT_TRUE(write_driver_file(dir_.file("BRIX256.BGI"), brix256_driver()));
    // Set after the reset, so the recorded string starts with the test's own transitions.
    set_observer(&observer_);
  }
  // The library is given a pointer to a member of this fixture, so it must let go before the
  // fixture is destroyed.
  void TearDown() override { set_observer(nullptr); }

  // Enters graphics the way BRIXDEMO does; returns the driver number.
  int enter(int mode = 0, int (*detect)() = nullptr) {
    // Both values are local because initgraph writes through its pointers. After a failure the
    // returned driver holds the error code instead of a driver number.
    int driver = installuserdriver("BRIX256", detect);
    initgraph(&driver, &mode, dir_.path().c_str());
    return driver;
  }

  test::ScratchDir dir_;
  RecordingObserver observer_;
};

TEST_F(Lifecycle, InitgraphEntersTheModeAndReportsTheDriver) {
  EXPECT_EQ(enter(1), kFirstUserDriver);
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(getgraphmode(), 1);
  // Modes run from 0 to 4, which is why the tests below use 5 as the first invalid one.
  EXPECT_EQ(getmaxmode(), 4);
  EXPECT_EQ(getmaxx(), 639);
  EXPECT_EQ(getmaxy(), 399);
  EXPECT_EQ(getmaxcolor(), 255);
  EXPECT_STREQ(getdrivername(), "BRIX256");
  EXPECT_STREQ(getmodename(4), "1024 x 768");
  int16_t xasp = 0, yasp = 0;
  getaspectratio(&xasp, &yasp);
  // 640 x 400 on a 4:3 screen gives pixels of (4/3) / (640/400) = 5/6. The cast avoids integer
  // division.
  EXPECT_DOUBLE_EQ(static_cast<double>(xasp) / yasp, 5.0 / 6.0);
  EXPECT_EQ(observer_.events, "enter1 ");
}

TEST_F(Lifecycle, InstallingTwiceGivesTheSameNumberAndTheTableFills) {
  EXPECT_EQ(installuserdriver("BRIX256", test::kNoDetect), kFirstUserDriver);
  // Names match whatever their case, so this finds the first entry and takes no new slot.
  EXPECT_EQ(installuserdriver("brix256", test::kNoDetect), kFirstUserDriver);
  // Starts at 1 because BRIX256 already holds the first slot. After the loop all kMaxUserDrivers
  // slots are taken.
  for (int i = 1; i < kMaxUserDrivers; ++i) {
    const std::string name = "DRV" + std::to_string(i);
    EXPECT_EQ(installuserdriver(name.c_str(), test::kNoDetect), kFirstUserDriver + i);
  }
  EXPECT_EQ(installuserdriver("ONEMORE", test::kNoDetect), grError);
  // A known name must still be found when the table is full, so the search has to come before the
  // check for room.
  EXPECT_EQ(installuserdriver("BRIX256", test::kNoDetect), kFirstUserDriver);
  // The name becomes a file name with .BGI added. An empty name, a path, nine characters and a dot
  // are all refused.
  for (const char* bad : {"", "../BRIX", "NINECHARS", "A.B"})
    EXPECT_LT(installuserdriver(bad, test::kNoDetect), 0) << bad;
  EXPECT_LT(installuserdriver(nullptr, test::kNoDetect), 0);
}

TEST_F(Lifecycle, DetectAsksTheInstalledRoutinesFirst) {
  installuserdriver("BRIX256", detect_brix_mode_3);
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, dir_.path().c_str());
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(driver, kFirstUserDriver);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(getmaxx(), 799);

  // No routine claims the adapter: the built-in one answers.
  brix::test::reset_graphics();
  installuserdriver("BRIX256", detect_nothing);
  // The first initgraph replaced DETECT with the driver number it found, so detection has to be
  // asked for again.
  driver = DETECT;
  initgraph(&driver, &mode, dir_.path().c_str());
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(driver, VGA);
  EXPECT_EQ(mode, VGAHI);
}

TEST_F(Lifecycle, InitgraphRejectsAModeTheDriverLacks) {
  int driver = installuserdriver("BRIX256", test::kNoDetect), mode = 5;
  initgraph(&driver, &mode, dir_.path().c_str());
  // The error reaches the caller in two ways: in the driver variable and through graphresult.
  EXPECT_EQ(driver, grInvalidMode);
  EXPECT_EQ(graphresult(), grInvalidMode);
  EXPECT_FALSE(state().initialized);
  EXPECT_EQ(observer_.events, "");
}

TEST_F(Lifecycle, SetgraphmodeResizesClearsAndResetsEverything) {
  enter(0);
  // A reference to the global state, so the same name shows the old values here and the new ones
  // after the switch.
  State& s = state();
  s.surface.row(5)[5] = 7;
  setviewport(10, 10, 100, 100, 0);
  s.cp_x = 3;
  s.color = 4;
  s.fill_style = HATCH_FILL;
  s.line_style = DASHED_LINE;
  s.text.font = GOTHIC_FONT;
  setrgbpalette(1, 1, 2, 3);

  setgraphmode(3);
  EXPECT_EQ(getgraphmode(), 3);
  EXPECT_EQ(getmaxx(), 799);
  EXPECT_EQ(getmaxy(), 599);
  // One comparison covers the new size of 800 x 600 and the loss of the pixel drawn at 5,5.
  EXPECT_EQ(s.surface.pixels, std::vector<uint8_t>(800 * 600, 0));
  viewporttype vp{};
  getviewsettings(&vp);
  EXPECT_EQ(vp.left, 0);
  EXPECT_EQ(vp.right, 799);
  EXPECT_EQ(vp.bottom, 599);
  EXPECT_EQ(vp.clip, 1);
  EXPECT_EQ(getx(), 0);
  EXPECT_EQ(getcolor(), 255);
  EXPECT_EQ(s.fill_style, SOLID_FILL);
  EXPECT_EQ(s.line_style, SOLID_LINE);
  EXPECT_EQ(s.text.font, DEFAULT_FONT);
  EXPECT_EQ(s.palette, brix256_driver().default_palette);
  EXPECT_EQ(observer_.events, "enter0 enter3 ");
}

TEST_F(Lifecycle, InvalidModeChangesNothingAndRecordsInvalidMode) {
  enter(2);
  setviewport(1, 2, 30, 40, 1);
  putpixel(0, 0, 9);
  setpalette(3, 9);
  // This must be a copy. A reference would follow any change, and the comparisons below could not
  // fail.
  const State before = state();
  for (int bad : {5, -1, 1000}) {
    setgraphmode(bad);
    EXPECT_EQ(graphresult(), grInvalidMode) << bad;
    EXPECT_EQ(graphresult(), grOk) << "graphresult resets";
  }
  const State& after = state();
  EXPECT_EQ(after.mode, 2);
  EXPECT_EQ(after.surface.pixels, before.surface.pixels);
  EXPECT_EQ(after.surface.width, 640);
  EXPECT_EQ(after.viewport.top, 2);
  EXPECT_EQ(after.palette, before.palette);
  // An unchanged serial means that the refused call did not mark the frame as changed.
  EXPECT_EQ(after.content_serial, before.content_serial);
  EXPECT_EQ(observer_.events, "enter2 ");
}

TEST_F(Lifecycle, TextModeCloseAndCallsAfterwards) {
  enter(0);
  restorecrtmode();
  EXPECT_TRUE(state().text_mode);
  // getgraphmode still gives the mode while in text mode, so a program can return to the one it
  // left.
  setgraphmode(getgraphmode());
  EXPECT_FALSE(state().text_mode);
  closegraph();
  EXPECT_EQ(observer_.events, "enter0 text enter0 closed ");
  EXPECT_TRUE(state().surface.pixels.empty());

  // Nothing may touch a surface that is gone.
  putpixel(0, 0, 1);
  EXPECT_EQ(getpixel(0, 0), 0u);
  unsigned char image[4 + 4] = {1, 0, 1, 0, 1, 2, 3, 4};
  putimage(0, 0, image, COPY_PUT);
  cleardevice();
  clearviewport();
  // Must not restart a closed session. The event string below stays as it was, with no further
  // enter.
  setgraphmode(0);
  EXPECT_EQ(graphresult(), grNoInitGraph);
  EXPECT_EQ(observer_.events, "enter0 text enter0 closed ");
}

// A program may write into the records handed out by pointer; a new session hands out the
// defaults again, while the driver table stays and the frame counts as changed.
TEST_F(Lifecycle, ClosegraphEndsTheSessionAndTheNextStartsFresh) {
  const int driver = enter(0);
  getdefaultpalette()->colors[1] = 9;
  getmodename(99)[0] = 'X';
  // Saved before closing, because closegraph must raise both serials for anything that compares
  // them to notice that the picture has gone.
  const uint32_t content = state().content_serial, palette = state().palette_serial;
  closegraph();
  EXPECT_GT(state().content_serial, content);
  EXPECT_GT(state().palette_serial, palette);

  // The same name gets the same number, because the driver table outlives the session.
  EXPECT_EQ(enter(2), driver);
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(getdefaultpalette()->colors[1], 1);
  EXPECT_STREQ(getmodename(99), "invalid mode");
  EXPECT_EQ(observer_.events, "enter0 closed enter2 ");
}

TEST_F(Lifecycle, GraphdefaultsKeepsThePixels) {
  enter(0);
  putpixel(3, 3, 5);
  setviewport(1, 1, 10, 10, 0);
  // Written straight into the state, so only graphdefaults is being tested when the colour returns
  // to 255.
  state().color = 2;
  graphdefaults();
  EXPECT_EQ(state().surface.row(3)[3], 5);
  EXPECT_EQ(getcolor(), 255);
  viewporttype vp{};
  getviewsettings(&vp);
  // Mode 0 is 320 pixels wide, so the full viewport ends at column 319.
  EXPECT_EQ(vp.right, 319);
}

TEST_F(Lifecycle, MessagesNameTheDriverFile) {
  int driver = installuserdriver("BRIX256", test::kNoDetect), mode = 0;
  initgraph(&driver, &mode, "/nonexistent");
  EXPECT_EQ(driver, grFileNotFound);
  // graphresult gives only a number, so the library has to remember which file failed in order to
  // name it.
  EXPECT_NE(std::strstr(grapherrormsg(graphresult()), "BRIX256.BGI"), nullptr);
  EXPECT_STREQ(grapherrormsg(grOk), "No error");
  EXPECT_STRNE(grapherrormsg(-1234), "");
}

}  // namespace
}  // namespace brix::gfx
