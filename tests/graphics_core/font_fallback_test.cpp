// Where a session's stroked fonts come from: the given path, the current folder, and for a
// built-in driver only, the folder of the library's own data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <graphics.h>
#include "platform/graphics/library_data_dir.h"
#include "tests/graphics_core/core_test_support.h"
#include "tests/support/seams/fresh_graphics.h"

namespace brix::gfx {
namespace {

namespace fs = std::filesystem;

class FontFallback : public ::testing::Test {
 protected:
  void SetUp() override {
    brix::test::reset_graphics();
    ASSERT_FALSE(dir_.path().empty());
    dir_.enter();  // no files here unless the test puts them
  }
  void TearDown() override {
    closegraph();
    brix::test::reset_graphics();
  }
  // The width of a text in font 1 at size 4, or -1 when the font cannot be had.
  int triplex_width() {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    if (graphresult() != grOk) return -1;
    return textwidth("WWWW");
  }
  test::ScratchDir dir_;
};

TEST_F(FontFallback, TheLibrarysDataFolderHoldsItsFiles) {
  for (const char* name : {"BRIX256.BGI", "TRIP.CHR", "LITT.CHR", "SANS.CHR", "GOTH.CHR",
                           "SCRI.CHR", "SIMP.CHR", "TSCR.CHR", "LCOM.CHR", "EURO.CHR", "BOLD.CHR"})
    EXPECT_TRUE(fs::is_regular_file(fs::path(library_data_dir()) / name)) << name;
}

TEST_F(FontFallback, ABuiltInDriverFindsTheLibrarysFontsFromAnyFolder) {
  int driver = DETECT, mode = 0;
  initgraph(&driver, &mode, "C:\\TC\\BGI");
  ASSERT_EQ(graphresult(), grOk);
  const int width = triplex_width();
  EXPECT_GT(width, 0);
  // A file in the current folder comes first: here another font under the same name.
  fs::copy_file(fs::path(library_data_dir()) / "GOTH.CHR", dir_.file("TRIP.CHR"));
  closegraph();
  initgraph(&driver, &mode, "");
  settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
  const int gothic = textwidth("WWWW");
  EXPECT_EQ(triplex_width(), gothic);
  EXPECT_NE(gothic, width) << "the two fonts must differ for this test to tell them apart";
}

TEST_F(FontFallback, ADriverLoadedFromAFileKeepsToThePathAndTheCurrentFolder) {
  // As BRIXDEMO runs: its driver file beside it, a font missing there.
  fs::copy_file(fs::path(library_data_dir()) / "BRIX256.BGI", dir_.file("BRIX256.BGI"));
  int driver = installuserdriver("BRIX256", static_cast<int (*)()>(nullptr)), mode = 2;
  initgraph(&driver, &mode, "");
  ASSERT_EQ(graphresult(), grOk);
  EXPECT_EQ(triplex_width(), -1);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
  EXPECT_EQ(graphresult(), grFontNotFound);
}

}  // namespace
}  // namespace brix::gfx
