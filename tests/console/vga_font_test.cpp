// The text screen drawn with the 8 x 16 glyphs (the glyphs themselves are checked against the
// PC code page in tests/text/pc_glyphs_test.cpp).
#include "platform/console/vga_font.h"

#include <gtest/gtest.h>

namespace {

TEST(TextScreenPicture, GlyphsAndCursorLandInTheirCells) {
  std::array<brix::console::VgaFont::Glyph, 256> glyphs{};
  glyphs['X'].fill(0xFF);
  const brix::console::VgaFont font(glyphs);
  brix::console::TextScreen screen;
  screen.write("\n  X");
  brix::gfx::Surface out;
  render_text_screen(screen, font, out);
  ASSERT_EQ(out.width, 640);
  ASSERT_EQ(out.height, 400);
  EXPECT_EQ(out.row(16)[16], 7);  // X at column 2, row 1
  EXPECT_EQ(out.row(31)[23], 7);
  EXPECT_EQ(out.row(16)[15], 0);
  EXPECT_EQ(out.row(16 + 13)[24], 7);  // the cursor under column 3
  EXPECT_EQ(out.row(16 + 12)[24], 0);
  EXPECT_EQ(out.row(0)[0], 0);
}

}  // namespace
