// The built-in classic drivers: DETECT, every classic mode and the size it is shown at, colour
// counts and palettes, mode ranges; no file is needed and the driver path is harmless.
#include <gtest/gtest.h>

#include <string>

#include <graphics.h>
#include "platform/graphics/default_palette.h"
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

// Returns 3, which is no mode of VGA (0 to 2), so a detectgraph that took this answer could not
// come out at VGAHI.
int16_t detect_mode_3() {
  return 3;
}

// Each test starts from reset library state inside its own scratch folder, so neither drivers
// registered by an earlier test nor a driver file in the run directory can change a result. The
// destructor of dir_ goes back to the old working directory before it deletes the folder.
class ClassicDrivers : public ::testing::Test {
 protected:
  void SetUp() override {
    brix::test::reset_graphics();
    dir_.enter();  // an empty folder: nothing to load
  }
  test::ScratchDir dir_;
};

// One row holds what to ask initgraph for and what the queries must then answer. maxx and maxy are
// last coordinates, one less than the size: 639 and 399 mean a surface of 640 by 400.
struct ClassicMode {
  const char* name;
  int driver, mode;
  int maxx, maxy, maxcolor;
  // Related drivers share a name: MCGA answers "CGA", and EGA64 and EGAMONO answer "EGAVGA".
  const char* driver_name;
  int lowest, highest;  // getmoderange of the driver
};

// Each classic screen in the smallest adapter mode that holds it.
const ClassicMode kModes[] = {
    {"CGAC0", CGA, CGAC0, 319, 199, 3, "CGA", 0, 4},
    {"CGAC3", CGA, CGAC3, 319, 199, 3, "CGA", 0, 4},
    {"CGAHI", CGA, CGAHI, 639, 399, 1, "CGA", 0, 4},
    {"MCGAC1", MCGA, MCGAC1, 319, 199, 3, "CGA", 0, 5},
    {"MCGAMED", MCGA, MCGAMED, 639, 399, 1, "CGA", 0, 5},
    {"MCGAHI", MCGA, MCGAHI, 639, 479, 1, "CGA", 0, 5},
    {"EGALO", EGA, EGALO, 639, 399, 15, "EGAVGA", 0, 1},
    {"EGAHI", EGA, EGAHI, 639, 399, 15, "EGAVGA", 0, 1},
    {"EGA64LO", EGA64, EGA64LO, 639, 399, 15, "EGAVGA", 0, 1},
    {"EGA64HI", EGA64, EGA64HI, 639, 399, 3, "EGAVGA", 0, 1},
    {"EGAMONOHI", EGAMONO, EGAMONOHI, 639, 399, 1, "EGAVGA", 3, 3},
    {"IBM8514LO", IBM8514, IBM8514LO, 639, 479, 255, "IBM8514", 0, 1},
    {"IBM8514HI", IBM8514, IBM8514HI, 1023, 767, 255, "IBM8514", 0, 1},
    {"HERCMONOHI", HERCMONO, HERCMONOHI, 799, 599, 1, "HERC", 0, 0},
    {"ATT400C2", ATT400, ATT400C2, 319, 199, 3, "ATT", 0, 5},
    {"ATT400MED", ATT400, ATT400MED, 639, 399, 1, "ATT", 0, 5},
    {"ATT400HI", ATT400, ATT400HI, 639, 399, 1, "ATT", 0, 5},
    {"VGALO", VGA, VGALO, 639, 399, 15, "EGAVGA", 0, 2},
    {"VGAMED", VGA, VGAMED, 639, 399, 15, "EGAVGA", 0, 2},
    {"VGAHI", VGA, VGAHI, 639, 479, 15, "EGAVGA", 0, 2},
    {"PC3270HI", PC3270, PC3270HI, 799, 599, 1, "PC3270", 0, 0},
};

// Opens each row of the table in turn and closes it again. HERCMONOHI shows the fitting rule: the
// real card had 720 by 348, which is too wide for 640, so the mode reports 799 and 599.
TEST_F(ClassicDrivers, EveryClassicModeIsBuiltInAtTheSizeThatHoldsIt) {
  for (const ClassicMode& c : kModes) {
    // Copies, because initgraph writes through both pointers and the table is const.
    int driver = c.driver, mode = c.mode;
    initgraph(&driver, &mode, "C:\\TC\\BGI");
    // Fatal, since the queries below mean nothing when no mode was entered.
    ASSERT_EQ(graphresult(), grOk) << c.name;
    EXPECT_EQ(driver, c.driver) << c.name;
    EXPECT_EQ(getgraphmode(), c.mode) << c.name;
    EXPECT_EQ(getmaxx(), c.maxx) << c.name;
    EXPECT_EQ(getmaxy(), c.maxy) << c.name;
    EXPECT_EQ(getmaxcolor(), c.maxcolor) << c.name;
    EXPECT_EQ(getcolor(), c.maxcolor) << c.name << ": drawing starts in the highest colour";
    EXPECT_STREQ(getdrivername(), c.driver_name) << c.name;
    // With a start of 0, rfind can match only at position 0, so this asks whether the mode name
    // begins with the constant's name; more text may follow it.
    EXPECT_EQ(std::string(getmodename(c.mode)).rfind(c.name, 0), 0u) << getmodename(c.mode);
    EXPECT_EQ(getmaxmode(), c.highest) << c.name;
    // -2 is neither a mode number nor the -1 that getmoderange gives for a driver without a range,
    // so a call that writes nothing is noticed.
    int low = -2, high = -2;
    getmoderange(c.driver, &low, &high);
    EXPECT_EQ(low, c.lowest) << c.name;
    EXPECT_EQ(high, c.highest) << c.name;
    // The far corner must really exist in the surface. Colour 5 has to read back whole even where
    // getmaxcolor is 1 or 3, so pixels are not masked to the mode's colour count.
    putpixel(c.maxx, c.maxy, 5);
    EXPECT_EQ(getpixel(c.maxx, c.maxy), 5u) << c.name;
    closegraph();
  }
}

TEST_F(ClassicDrivers, DetectFindsVgaHiWithoutAnyFile) {
  // 12345 is no mode of VGA, so the test also shows that DETECT ignores the mode passed in and
  // replaces it.
  int driver = DETECT, mode = 12345;
  initgraph(&driver, &mode, "C:\\TC\\BGI");
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(driver, VGA);
  EXPECT_EQ(mode, VGAHI);
  EXPECT_EQ(getmaxx(), 639);
  EXPECT_EQ(getmaxy(), 479);
  EXPECT_EQ(getmaxcolor(), WHITE);
  int xasp = 0, yasp = 0;
  getaspectratio(&xasp, &yasp);
  // 640 by 480 has the 4:3 shape of the screen itself, so its pixels are square and both parts are
  // equal.
  EXPECT_EQ(xasp, yasp);
  // Colours 1-15 are the classic sixteen, so getmaxcolor is white.
  EXPECT_EQ(state().palette[WHITE], (Rgb{255, 255, 255}));
  EXPECT_EQ(state().palette[BLUE], make_default_palette()[BLUE]);
}

TEST_F(ClassicDrivers, DetectgraphReportsTheBuiltInAdapter) {
  installuserdriver("BRIX256", detect_mode_3);  // only initgraph asks detect routines
  // Values that detectgraph could not answer, so both variables must have been written.
  int driver = -7, mode = -7;
  detectgraph(&driver, &mode);
  EXPECT_EQ(driver, VGA);
  EXPECT_EQ(mode, VGAHI);
  // Null result pointers are accepted and leave no error behind.
  detectgraph(nullptr, nullptr);
  EXPECT_EQ(graphresult(), grOk);
}

// Checks two things for each colour: the RGB value it shows and the number its palette entry
// reports. In CGAC0, colour 1 must show the default light green and its entry must read 10. One
// column serves both checks for VGAHI as well, because EGA values 0 to 3 equal the colour numbers.
TEST_F(ClassicDrivers, FewColourModesShowTheirClassicColours) {
  const Palette256 defaults = make_default_palette();
  struct Case {
    int driver, mode;
    int colours[4];  // default-palette entries that colours 0-3 show
  } cases[] = {
      {CGA, CGAC0, {BLACK, LIGHTGREEN, LIGHTRED, YELLOW}},
      {CGA, CGAC1, {BLACK, LIGHTCYAN, LIGHTMAGENTA, WHITE}},
      {MCGA, MCGAC2, {BLACK, GREEN, RED, BROWN}},
      {ATT400, ATT400C3, {BLACK, CYAN, MAGENTA, LIGHTGRAY}},
      {HERCMONO, HERCMONOHI, {BLACK, WHITE, GREEN, CYAN}},
      {VGA, VGAHI, {BLACK, BLUE, GREEN, CYAN}},
  };
  // There is no closegraph between the cases, so each initgraph must set up its palette over the
  // one the previous mode left.
  for (const Case& c : cases) {
    int driver = c.driver, mode = c.mode;
    initgraph(&driver, &mode, "");
    palettetype p{};
    getpalette(&p);
    // Four entries are checked even for HERCMONO, whose highest colour is 1; its entries 2 and 3
    // keep the default green and cyan.
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(state().palette[static_cast<size_t>(i)],
                defaults[static_cast<size_t>(c.colours[i])])
          << getmodename(c.mode) << " colour " << i;
      EXPECT_EQ(p.colors[i], c.colours[i]) << getmodename(c.mode) << " colour " << i;
    }
  }
}

TEST_F(ClassicDrivers, ModesAClassicDriverLacksAreRefused) {
  // EGAMONO 0 lies below that driver's range, which runs from 3 to 3. kFirstUserDriver fails
  // because nothing has been installed since the reset.
  const struct {
    int driver, mode, error;
  } cases[] = {
      {VGA, 3, grInvalidMode},      {VGA, -1, grInvalidMode},
      {CGA, 5, grInvalidMode},      {EGAMONO, 0, grInvalidMode},
      {HERCMONO, 1, grInvalidMode}, {kFirstUserDriver, 0, grInvalidDriver},
      {99, 0, grInvalidDriver},     {CURRENT_DRIVER, 0, grInvalidDriver},
  };
  for (const auto& c : cases) {
    int driver = c.driver, mode = c.mode;
    initgraph(&driver, &mode, "");
    // A refusal is reported twice: the code replaces the caller's driver number and also waits in
    // graphresult.
    EXPECT_EQ(driver, c.error) << c.driver << "," << c.mode;
    EXPECT_EQ(graphresult(), c.error) << c.driver << "," << c.mode;
    EXPECT_FALSE(state().initialized);
  }

  // setgraphmode checks against the range of the running driver, and a refused number leaves the
  // current mode in place.
  int driver = EGAMONO, mode = EGAMONOHI;
  initgraph(&driver, &mode, "");
  setgraphmode(0);
  EXPECT_EQ(graphresult(), grInvalidMode);
  EXPECT_EQ(getgraphmode(), EGAMONOHI);
}

TEST_F(ClassicDrivers, SetgraphmodeMovesBetweenTheDriversModes) {
  int driver = VGA, mode = VGAHI;
  initgraph(&driver, &mode, "");
  setgraphmode(VGALO);
  EXPECT_EQ(graphresult(), grOk);
  EXPECT_EQ(getgraphmode(), VGALO);
  EXPECT_EQ(getmaxy(), 399);
  EXPECT_EQ(getmaxcolor(), 15);
}

TEST_F(ClassicDrivers, ModeRangesOfOtherDrivers) {
  int low = 0, high = 0;
  // CURRENT_DRIVER has no range here because no mode has been entered yet; after the initgraph
  // below it gives 0 to 4.
  for (int driver : {int{DETECT}, int{CURRENT_DRIVER}, kFirstUserDriver, 99, -7}) {
    getmoderange(driver, &low, &high);
    EXPECT_EQ(low, -1) << driver;
    EXPECT_EQ(high, -1) << driver;
  }
  ASSERT_TRUE(write_driver_file(dir_.file("BRIX256.BGI"), brix256_driver()));
  int driver = installuserdriver("BRIX256", test::kNoDetect), mode = 1;
  const int unloaded = installuserdriver("OTHER", test::kNoDetect);
  initgraph(&driver, &mode, "");
  ASSERT_EQ(graphresult(), grOk);
  for (int d : {int{CURRENT_DRIVER}, driver}) {
    getmoderange(d, &low, &high);
    EXPECT_EQ(low, 0) << d;
    EXPECT_EQ(high, 4) << d;
  }
  getmoderange(unloaded, &low, &high);
  EXPECT_EQ(high, -1) << "a driver whose file is not read";
  // Both result pointers may be null; the call only has to return.
  getmoderange(VGA, nullptr, nullptr);
}

}  // namespace
}  // namespace brix::gfx
