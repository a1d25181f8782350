// Loading the stroked fonts on first use: errors keep the style, the driver path falls back
// to the current directory, and closegraph's unload makes the next use read the file again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <graphics.h>
#include "platform/graphics/text/chr_format.h"
#include "platform/graphics/text/font_cache.h"
#include "tests/text/text_test_support.h"

namespace {

namespace fs = std::filesystem;
using brix::gfx::state;

// Gives each test a small blank screen and an empty folder of its own, and restores the working
// directory and the library afterwards, since both are shared by the whole process.
class FontLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    brix::test::fresh_screen(64, 32);
    // The process id keeps test programs that run at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("brix_fonts_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    old_cwd_ = fs::current_path();
  }
  void TearDown() override {
    // Leave the folder before deleting it, as a test may have made it the working directory.
    fs::current_path(old_cwd_);
    fs::remove_all(dir_);
    brix::test::reset_graphics();
  }
  void write(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
  }
  static std::vector<uint8_t> real(const char* name) {
    std::ifstream in(std::string(BRIX_FONT_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static textsettingstype settings() {
    textsettingstype t{};
    gettextsettings(&t);
    return t;
  }
  fs::path dir_, old_cwd_;
};

// Direction and size differ from the library's defaults, so a call that left the settings alone
// would be noticed.
TEST_F(FontLoading, EachStrokedFontLoadsFromTheDriverPath) {
  for (int font = TRIPLEX_FONT; font <= BOLD_FONT; ++font) {
    settextstyle(font, VERT_DIR, 3);
    EXPECT_EQ(brix::test::take_error(), grOk) << font;
    const auto t = settings();
    EXPECT_EQ(t.font, font);
    EXPECT_EQ(t.direction, VERT_DIR);
    EXPECT_EQ(t.charsize, 3);
  }
}

TEST_F(FontLoading, ErrorsLeaveTheStyleAsItWas) {
  // This starting style differs from the later requests in font, direction and size, so a partial
  // change by a failing call shows up.
  settextstyle(DEFAULT_FONT, VERT_DIR, 2);
  state().driver_path = dir_.string();
  fs::current_path(dir_);  // nothing here either
  const struct {
    const char* what;
    int font;
    int expected;
  } cases[] = {{"missing file", TRIPLEX_FONT, grFontNotFound},
               {"font number too high", 11, grInvalidFontNum},
               {"negative font number", -1, grInvalidFontNum}};
  for (const auto& c : cases) {
    settextstyle(c.font, HORIZ_DIR, 4);
    EXPECT_EQ(brix::test::take_error(), c.expected) << c.what;
    const auto t = settings();
    EXPECT_EQ(t.font, DEFAULT_FONT) << c.what;
    EXPECT_EQ(t.direction, VERT_DIR) << c.what;
    EXPECT_EQ(t.charsize, 2) << c.what;
  }
  // Half a font file can be found but not decoded, which must give grInvalidFont instead of
  // grFontNotFound.
  auto cut = real("SANS.CHR");
  cut.resize(cut.size() / 2);
  write(dir_ / "SANS.CHR", cut);
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
  EXPECT_EQ(brix::test::take_error(), grInvalidFont);
  EXPECT_EQ(settings().font, DEFAULT_FONT);
}

TEST_F(FontLoading, FallsBackToTheCurrentDirectory) {
  write(dir_ / "GOTH.CHR", real("GOTH.CHR"));
  fs::current_path(dir_);
  // The driver path leads nowhere, so only the copy in the working directory can satisfy the load.
  state().driver_path = "/nonexistent/driver/dir";
  settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
  EXPECT_EQ(brix::test::take_error(), grOk);
  EXPECT_EQ(settings().font, GOTHIC_FONT);
}

// The font has one glyph, 'I', 5 units wide, with a single stroke from the baseline at 0 up to 20.
// The height is 20 - (-4) = 24 and three glyphs measure 3 * 5 = 15. The stroke includes both ends,
// hence 21 pixels, and drawn from row 5 it fits the 32 rows of the screen.
TEST_F(FontLoading, AUsersOwnFileInTheClassicLayoutLoads) {
  brix::gfx::StrokedFont f;
  f.name = "MINE";
  f.first_code = 'I';
  f.cap_top = 20;
  f.descender = -4;
  f.ops = {{2, 0, false}, {2, 20, true}};
  f.glyphs = {{5, 0, 2}};
  // The file takes the small font's name because settextstyle finds it by that name.
  write(dir_ / "LITT.CHR", brix::gfx::encode_chr_file(f, "my own font"));
  state().driver_path = dir_.string();
  settextstyle(SMALL_FONT, HORIZ_DIR, 4);
  ASSERT_EQ(brix::test::take_error(), grOk);
  EXPECT_EQ(textheight("I"), 24);  // capitals 20, descenders 4
  EXPECT_EQ(textwidth("III"), 15);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(10, 5, "I");
  EXPECT_EQ(brix::test::ink_count(), 21);  // one vertical stroke, 21 rows
}

TEST_F(FontLoading, ADroppedFontIsReadAgainAtItsNextUse) {
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
  ASSERT_EQ(brix::test::take_error(), grOk);
  const int width = textwidth("Hello");
  // Only the cached font goes; the text style still selects it, so textwidth has to load it again
  // without another settextstyle. The equal width shows that the same font came back.
  brix::gfx::context().session.fonts[TRIPLEX_FONT].reset();
  EXPECT_EQ(brix::gfx::stroked_font(TRIPLEX_FONT), nullptr);
  EXPECT_EQ(textwidth("Hello"), width);  // reloaded on first use
  EXPECT_NE(brix::gfx::stroked_font(TRIPLEX_FONT), nullptr);
}

TEST_F(FontLoading, TheErrorMessageNamesTheFontFile) {
  state().driver_path = dir_.string();
  fs::current_path(dir_);
  settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
  // Reading graphresult clears the pending error, so the message below must still know the file
  // name after that.
  const int code = graphresult();
  ASSERT_EQ(code, grFontNotFound);
  EXPECT_NE(std::string(grapherrormsg(code)).find("GOTH.CHR"), std::string::npos)
      << grapherrormsg(code);
}

TEST_F(FontLoading, ClosegraphDropsTheLoadedFonts) {
  settextstyle(SMALL_FONT, HORIZ_DIR, 4);
  ASSERT_EQ(brix::test::take_error(), grOk);
  // Checks that a font is loaded, or the null after closegraph would prove nothing.
  ASSERT_NE(brix::gfx::stroked_font(SMALL_FONT), nullptr);
  closegraph();
  EXPECT_EQ(brix::gfx::stroked_font(SMALL_FONT), nullptr);
}

}  // namespace
