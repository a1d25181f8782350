#include "platform/console/vga_font.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

using brix::console::VgaFont;

int ink(const VgaFont& f, uint8_t code) {
  int n = 0;
  for (uint8_t row : f.glyph(code)) n += __builtin_popcount(row);
  return n;
}

TEST(VgaFont, PcCharactersComeThroughTheUnicodeTable) {
  VgaFont f;
  if (!f.load(VgaFont::kDefaultPath)) GTEST_SKIP() << "no console font installed";
  EXPECT_EQ(ink(f, ' '), 0);
  EXPECT_GT(ink(f, 'A'), 10);
  // 0xDB is the full block, 0xC4 a horizontal line through the cell.
  EXPECT_EQ(ink(f, 0xDB), 8 * 16);
  int full_rows = 0;
  for (uint8_t row : f.glyph(0xC4)) full_rows += row == 0xFF;
  EXPECT_GE(full_rows, 1);
  EXPECT_NE(f.glyph('A'), f.glyph('B'));
}

TEST(VgaFont, BadFilesAreRefused) {
  VgaFont f;
  EXPECT_FALSE(f.load("/nonexistent/font.psf"));
  const std::string path = ::testing::TempDir() + "bad_font.psf";
  for (const std::string& content : {std::string("\x36\x04\x02\x10", 4) + "short",
                                     std::string("not a font at all"), std::string()}) {
    std::ofstream(path, std::ios::binary) << content;
    EXPECT_FALSE(f.load(path));
    EXPECT_FALSE(f.loaded());
  }
  std::remove(path.c_str());
}

TEST(VgaFont, PlainPsfWithoutTableIsInPcOrder) {
  std::string data("\x36\x04\x00\x10", 4);
  for (int g = 0; g < 256; ++g) data.append(16, static_cast<char>(g));
  const std::string path = ::testing::TempDir() + "plain_font.psf";
  std::ofstream(path, std::ios::binary) << data;
  VgaFont f;
  ASSERT_TRUE(f.load(path));
  EXPECT_EQ(f.glyph(0x41)[0], 0x41);
  EXPECT_EQ(f.glyph(0xC4)[15], 0xC4);
  std::remove(path.c_str());
}

TEST(TextScreenPicture, GlyphsAndCursorLandInTheirCells) {
  std::string data("\x36\x04\x00\x10", 4);
  for (int g = 0; g < 256; ++g) data.append(16, g == 'X' ? '\xFF' : '\0');
  const std::string path = ::testing::TempDir() + "x_font.psf";
  std::ofstream(path, std::ios::binary) << data;
  VgaFont f;
  ASSERT_TRUE(f.load(path));
  brix::console::TextScreen screen;
  screen.write("\n  X");
  brix::gfx::Surface out;
  render_text_screen(screen, f, out);
  ASSERT_EQ(out.width, 640);
  ASSERT_EQ(out.height, 400);
  EXPECT_EQ(out.row(16)[16], 7);  // X at column 2, row 1
  EXPECT_EQ(out.row(31)[23], 7);
  EXPECT_EQ(out.row(16)[15], 0);
  EXPECT_EQ(out.row(16 + 13)[24], 7);  // the cursor under column 3
  EXPECT_EQ(out.row(16 + 12)[24], 0);
  EXPECT_EQ(out.row(0)[0], 0);
  std::remove(path.c_str());
}

}  // namespace
