// Linked-in drivers and fonts (registerbgidriver, registerbgifont), a program's own font files
// (installuserfont), and the text metrics of every font.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <graphics.h>
#include "platform/graphics/text/chr_format.h"
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

// Has the right signature but is neither a driver nor a font, so both register calls must tell
// objects apart by more than their type.
void not_a_linked_object(void) {}

class RegisteredFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    brix::test::reset_graphics();
    dir_.enter();  // no font files here
  }
  // A failed ASSERT in here returns from this helper only; the calling test carries on. The path
  // becomes the driver path, which is also searched for installed fonts.
  void enter_vga(const char* path = "") {
    int driver = VGA, mode = VGAHI;
    initgraph(&driver, &mode, path);
    ASSERT_EQ(graphresult(), grOk);
  }
  test::ScratchDir dir_;
};

TEST_F(RegisteredFonts, LinkedDriversGiveTheirDriverNumbers) {
  // Each row holds the near and far form of one object, and both must give the same number. EGAVGA
  // answers with VGA.
  const struct {
    const char* name;
    void (*object)(void);
    void* far_object;
    int number;
  } drivers[] = {
      {"CGA", CGA_driver, CGA_driver_far, CGA},
      {"EGAVGA", EGAVGA_driver, EGAVGA_driver_far, VGA},
      {"IBM8514", IBM8514_driver, IBM8514_driver_far, IBM8514},
      {"Herc", Herc_driver, Herc_driver_far, HERCMONO},
      {"ATT", ATT_driver, ATT_driver_far, ATT400},
      {"PC3270", PC3270_driver, PC3270_driver_far, PC3270},
  };
  for (const auto& d : drivers) {
    EXPECT_EQ(registerbgidriver(d.object), d.number) << d.name;
    EXPECT_EQ(registerfarbgidriver(d.far_object), d.number) << d.name;
    EXPECT_EQ(graphresult(), grOk) << d.name;
  }
  // The cast on nullptr is needed because the braced list must deduce a single element type; a
  // bare nullptr next to function pointers would not compile.
  for (void (*other)(void) :
       {not_a_linked_object, triplex_font, static_cast<void (*)(void)>(nullptr)}) {
    // The error code comes back twice: as the return value, where a driver number would be, and
    // through graphresult.
    EXPECT_EQ(registerbgidriver(other), grInvalidDriver);
    EXPECT_EQ(graphresult(), grInvalidDriver);
  }
  EXPECT_EQ(registerfarbgidriver(triplex_font_far), grInvalidDriver);
  // Registered or not, the driver enters without a file.
  int driver = registerbgidriver(EGAVGA_driver), mode = VGAHI;
  // The number returned by the registration serves directly as initgraph's driver argument, with
  // an empty path.
  initgraph(&driver, &mode, "");
  EXPECT_EQ(graphresult(), grOk);
}

TEST_F(RegisteredFonts, ARegisteredFontNeedsNoFile) {
  enter_vga();
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
  EXPECT_EQ(graphresult(), grOk) << "no TRIP.CHR in this folder: a built-in driver takes the "
                                    "library's own";

  const struct {
    void (*object)(void);
    void* far_object;
    int font;
    const char* file;
  } fonts[] = {
      {triplex_font, triplex_font_far, TRIPLEX_FONT, "TRIP.CHR"},
      {small_font, small_font_far, SMALL_FONT, "LITT.CHR"},
      {sansserif_font, sansserif_font_far, SANS_SERIF_FONT, "SANS.CHR"},
      {gothic_font, gothic_font_far, GOTHIC_FONT, "GOTH.CHR"},
  };
  // Each font is drawn twice, first from the registered object and then with the registration
  // dropped and the font file in the folder. Both drawings must match in every pixel.
  for (const auto& f : fonts) {
    EXPECT_EQ(registerfarbgifont(f.far_object), f.font);
    EXPECT_EQ(registerbgifont(f.object), f.font);
    settextstyle(f.font, HORIZ_DIR, 4);
    ASSERT_EQ(graphresult(), grOk) << f.file;
    // The copy is the build's file: the same text draws the same pixels.
    cleardevice();
    outtextxy(10, 10, "Registered 123");
    // This has to be a copy, because the surface is closed and drawn again before the comparison.
    const std::vector<uint8_t> linked = state().surface.pixels;
    std::filesystem::copy_file(std::string(BRIX_RUN_DIR) + "/" + f.file, dir_.file(f.file));
    // Emptying the registrations before re-entering graphics keeps the second settextstyle from
    // picking up the object registered above.
    context().linked_fonts = {};
    closegraph();
    enter_vga();
    settextstyle(f.font, HORIZ_DIR, 4);
    ASSERT_EQ(graphresult(), grOk) << f.file;
    outtextxy(10, 10, "Registered 123");
    EXPECT_EQ(state().surface.pixels, linked) << f.file;
  }
  // The mirror of the driver test: a driver object is refused as a font, just as a font object is
  // refused as a driver.
  for (void (*other)(void) : {not_a_linked_object, EGAVGA_driver}) {
    EXPECT_EQ(registerbgifont(other), grInvalidFont);
    EXPECT_EQ(graphresult(), grInvalidFont);
  }
  EXPECT_EQ(registerfarbgifont(nullptr), grInvalidFont);
}

// A font of our own: 'A' is a stroke along the baseline from 0 to 10, advance 12; capitals 10
// high, descenders 2 deep.
std::vector<uint8_t> baseline_font() {
  StrokedFont f;
  f.name = "LINE";
  f.first_code = 'A';
  // Cap height and descender together give the text height, 10 - (-2) = 12, which the drawing test
  // expects at size 4.
  f.cap_top = 10;
  f.baseline = 0;
  f.descender = -2;
  // The flag is the pen: the first op moves to (0, 0) without drawing, the second draws to (10,
  // 0).
  f.ops = {{0, 0, false}, {10, 0, true}};
  // Advance 12, then the glyph's two ops, starting at index 0.
  f.glyphs = {{12, 0, 2}};
  return encode_chr_file(f, "A line on the baseline");
}

TEST_F(RegisteredFonts, InstalledFontsDrawFromTheProgramsFile) {
  ASSERT_TRUE(test::write_bytes(dir_.file("LINE.CHR"), baseline_font()));
  EXPECT_EQ(installuserfont("LINE.CHR"), kFirstUserFont);
  EXPECT_EQ(installuserfont("LINE.CHR"), kFirstUserFont) << "the same name, the same number";
  // Installing succeeds and uses up a number although no such file exists. The absence is reported
  // only when settextstyle selects the font.
  const int missing = installuserfont("MISSING.CHR");
  EXPECT_EQ(missing, kFirstUserFont + 1);

  enter_vga();
  settextstyle(kFirstUserFont, HORIZ_DIR, 4);  // size 4 draws the font's own units
  ASSERT_EQ(graphresult(), grOk);
  // Two advances of 12 at the font's own scale.
  EXPECT_EQ(textwidth("AA"), 24);
  EXPECT_EQ(textheight("A"), 12);
  // Bottom justification sets the baseline on the given y, not the descender's lower end, so the
  // stroke is expected exactly on row 30.
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
  outtextxy(20, 30, "A");
  // The row and column checks with the count prove the stroke whole: units 0 to 10 inclusive are
  // 11 pixels, columns 20 to 30, with no gap and nothing elsewhere.
  int ink = 0;
  for (int y = 0; y <= getmaxy(); ++y)
    for (int x = 0; x <= getmaxx(); ++x)
      if (getpixel(x, y) != 0) {
        ++ink;
        EXPECT_EQ(y, 30);
        EXPECT_TRUE(x >= 20 && x <= 30) << x;
      }
  EXPECT_EQ(ink, 11);

  settextstyle(missing, HORIZ_DIR, 1);
  EXPECT_EQ(graphresult(), grFontNotFound);
  // The message names the font file that was asked for last, so it is read before the next
  // settextstyle fails for another reason.
  EXPECT_NE(std::string(grapherrormsg(grFontNotFound)).find("MISSING.CHR"), std::string::npos);
  settextstyle(kFirstUserFont + 2, HORIZ_DIR, 1);  // not installed
  EXPECT_EQ(graphresult(), grInvalidFontNum);
  textsettingstype t{};
  gettextsettings(&t);
  EXPECT_EQ(t.font, kFirstUserFont) << "a refused style changes nothing";
}

TEST_F(RegisteredFonts, InstalledFontsAreFoundInTheDriverPathAndCheckedLikeOthers) {
  // LINE.CHR lies only in the bgi folder and BAD.CHR only in the scratch folder, so the two styles
  // below exercise both places a font is looked for.
  std::filesystem::create_directory(dir_.file("bgi"));
  ASSERT_TRUE(test::write_bytes(dir_.file("bgi/LINE.CHR"), baseline_font()));
  std::vector<uint8_t> damaged = baseline_font();
  // Cutting three bytes off the end leaves a truncated file. Its name still installs; the damage
  // is noticed when the style is set.
  damaged.resize(damaged.size() - 3);
  ASSERT_TRUE(test::write_bytes(dir_.file("BAD.CHR"), damaged));
  const int line = installuserfont("LINE.CHR"), bad = installuserfont("BAD.CHR");
  enter_vga(dir_.file("bgi").c_str());
  settextstyle(line, HORIZ_DIR, 4);
  EXPECT_EQ(graphresult(), grOk);
  settextstyle(bad, HORIZ_DIR, 4);
  EXPECT_EQ(graphresult(), grInvalidFont);
}

TEST_F(RegisteredFonts, TheTableOfInstalledFontsHoldsTwentyNames) {
  // Refused names must not take a slot: the first name in the loop below still gets
  // kFirstUserFont.
  EXPECT_EQ(installuserfont(nullptr), grError);
  EXPECT_EQ(installuserfont(""), grError);
  for (int i = 0; i < kMaxUserFonts; ++i)
    EXPECT_EQ(installuserfont(("F" + std::to_string(i) + ".CHR").c_str()), kFirstUserFont + i);
  EXPECT_EQ(installuserfont("ONEMORE.CHR"), grError);
  EXPECT_EQ(graphresult(), grError);
  // A known name is still answered when the table is full, so the lookup has to come before the
  // check for room.
  EXPECT_EQ(installuserfont("F3.CHR"), kFirstUserFont + 3);
}

TEST_F(RegisteredFonts, EveryFontHasATextHeightAndWidth) {
  enter_vga(BRIX_RUN_DIR);
  // Walks the built-in fonts by number, which relies on DEFAULT_FONT to BOLD_FONT being
  // consecutive.
  for (int font = DEFAULT_FONT; font <= BOLD_FONT; ++font) {
    settextstyle(font, HORIZ_DIR, 1);
    ASSERT_EQ(graphresult(), grOk) << font;
    const int h1 = textheight("H"), w1 = textwidth("Hi"), wide = textwidth("Hi there");
    settextstyle(font, HORIZ_DIR, 8);
    const int h8 = textheight("H"), w8 = textwidth("Hi");
    EXPECT_GT(h1, 0) << font;
    EXPECT_GT(w1, 0) << font;
    EXPECT_GT(wide, w1) << font;
    EXPECT_GT(h8, h1) << font << ": larger sizes are taller";
    EXPECT_GT(w8, w1) << font << ": and wider";
  }
}

}  // namespace
}  // namespace brix::gfx
