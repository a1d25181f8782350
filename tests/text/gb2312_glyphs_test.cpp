// Font 0's GB2312 cells: every character has ink, the narrow symbols sit in the middle of
// their cell, and unassigned codes show a mark.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>

#include "platform/graphics/text/font0_glyphs.h"

namespace {

using namespace brix::gfx;

// Columns holding ink in a 16x16 cell, as a 16-bit mask (bit 15 leftmost).
unsigned ink_columns(const unsigned char* cell) {
  unsigned cols = 0;
  for (int r = 0; r < 16; ++r) cols |= static_cast<unsigned>(cell[2 * r] << 8 | cell[2 * r + 1]);
  return cols;
}

bool gb2312_assigned(int lead, int trail, char32_t* cp) {
  iconv_t cd = iconv_open("UTF-32LE", "GB2312");
  char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  char out[8];
  char *ip = in, *op = out;
  size_t il = 2, ol = sizeof out;
  const bool ok = iconv(cd, &ip, &il, &op, &ol) != static_cast<size_t>(-1) && ol == 4;
  iconv_close(cd);
  if (ok)
    *cp = static_cast<char32_t>(static_cast<uint8_t>(out[0]) | static_cast<uint8_t>(out[1]) << 8 |
                                static_cast<uint8_t>(out[2]) << 16);
  return ok;
}

TEST(Gb2312Glyphs, EveryAssignedGb2312CharacterHasInk) {
  int assigned = 0;
  for (int lead = kGbLeadFirst; lead <= kGbLeadLast; ++lead)
    for (int trail = kGbTrailFirst; trail <= kGbTrailLast; ++trail) {
      char32_t cp = 0;
      if (!gb2312_assigned(lead, trail, &cp)) continue;
      ++assigned;
      const unsigned cols =
          ink_columns(gb2312_glyph(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)));
      if (cp == 0x3000) {
        EXPECT_EQ(cols, 0u);  // the ideographic space
        continue;
      }
      EXPECT_NE(cols, 0u) << std::hex << lead << trail;
    }
  EXPECT_EQ(assigned, 7445);
}

TEST(Gb2312Glyphs, NarrowSymbolsAreCentred) {
  // currency sign, section sign and degree sign are 8 pixels wide in unifont
  for (auto [lead, trail] : {std::pair{0xA1, 0xE8}, {0xA1, 0xEC}, {0xA1, 0xE3}}) {
    const unsigned cols =
        ink_columns(gb2312_glyph(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail)));
    EXPECT_NE(cols, 0u);
    EXPECT_EQ(cols & 0xF00Fu, 0u) << std::hex << lead << trail << " columns " << cols;
  }
}

TEST(Gb2312Glyphs, UnassignedCodesShowAMark) {
  // 0xAA 0xA1 lies in an unassigned row
  EXPECT_NE(ink_columns(gb2312_glyph(0xAA, 0xA1)), 0u);
}

}  // namespace
