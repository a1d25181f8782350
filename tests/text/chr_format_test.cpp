// The stroked-font file layout: round trip, our generated files, and every kind of damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/graphics/text/chr_format.h"

namespace {

using brix::gfx::decode_chr_file;
using brix::gfx::encode_chr_file;
using brix::gfx::StrokedFont;

StrokedFont two_glyph_font() {
  StrokedFont f;
  f.name = "TEST";
  f.first_code = 'A';
  f.cap_top = 10;
  f.baseline = 0;
  f.descender = -3;
  // 'A': a move and two lines reaching the extremes of the 7-bit range; 'B': empty
  f.ops = {{0, 0, false}, {-64, 63, true}, {63, -64, true}};
  f.glyphs = {{12, 0, 3}, {7, 3, 0}};
  return f;
}

std::vector<uint8_t> read_run_file(const char* name) {
  std::ifstream in(std::string(BRIX_FONT_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ChrFormat, RoundTripKeepsEveryField) {
  const StrokedFont f = two_glyph_font();
  const auto bytes = encode_chr_file(f, "test font\r\n");
  ASSERT_EQ(bytes[0], 0x50);
  ASSERT_EQ(bytes[1], 0x4B);
  EXPECT_EQ(bytes[0x80], '+');
  const auto back = decode_chr_file(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "TEST");
  EXPECT_EQ(back->first_code, 'A');
  EXPECT_EQ(back->cap_top, 10);
  EXPECT_EQ(back->descender, -3);
  ASSERT_EQ(back->glyphs.size(), 2u);
  EXPECT_EQ(back->glyphs[0].width, 12);
  EXPECT_EQ(back->glyphs[1].width, 7);
  ASSERT_EQ(back->glyphs[0].op_count, 3u);
  EXPECT_EQ(back->glyphs[1].op_count, 0u);
  const auto& ops = back->ops;
  EXPECT_EQ(ops[1].x, -64);  // sign-extended from 7 bits
  EXPECT_EQ(ops[1].y, 63);
  EXPECT_TRUE(ops[1].draw);
  EXPECT_FALSE(ops[0].draw);
  EXPECT_EQ(ops[2].x, 63);
  EXPECT_EQ(ops[2].y, -64);
  EXPECT_EQ(back->min_x, -64);
  EXPECT_EQ(back->max_y, 63);
}

TEST(ChrFormat, GeneratedFilesHoldThePrintableCodes) {
  // Capitals of 16 pixels at the design size, the small font's 7 in units of half a pixel.
  const struct {
    const char* file;
    int cap, units_per_pixel;
  } files[] = {{"TRIP.CHR", 16, 1}, {"LITT.CHR", 14, 2}, {"SANS.CHR", 16, 1}, {"GOTH.CHR", 16, 1},
               {"SCRI.CHR", 16, 1}, {"SIMP.CHR", 16, 1}, {"TSCR.CHR", 16, 1}, {"LCOM.CHR", 16, 1},
               {"EURO.CHR", 16, 1}, {"BOLD.CHR", 16, 1}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    const auto font = decode_chr_file(read_run_file(f.file));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->cap_height(), f.cap);
    EXPECT_EQ(font->units_per_pixel, f.units_per_pixel);
    for (unsigned code = 32; code <= 126; ++code) {
      const auto* g = font->glyph(code);
      ASSERT_NE(g, nullptr) << code;
      EXPECT_GT(g->width, 0) << f.file << " code " << code;
      if (code > 32) {
        EXPECT_GT(g->op_count, 1u) << code;
      }
    }
    EXPECT_EQ(font->glyph(31), nullptr);
    EXPECT_EQ(font->glyph(127), nullptr);
  }
}

TEST(ChrFormat, EveryTruncationIsRejected) {
  const auto bytes = read_run_file("LITT.CHR");
  ASSERT_FALSE(bytes.empty());
  for (size_t n = 0; n < bytes.size(); ++n)
    EXPECT_FALSE(decode_chr_file(std::span(bytes.data(), n))) << "length " << n;
}

// Byte patches of a valid file that must each make it invalid.
TEST(ChrFormat, DamagedFieldsAreRejected) {
  const auto good = encode_chr_file(two_glyph_font(), "x");
  ASSERT_TRUE(decode_chr_file(good));
  const size_t hs = 0x80;     // stroke header
  const size_t desc_end = 5;  // 4 magic bytes and "x"
  struct Patch {
    const char* what;
    size_t at;
    uint8_t value;
  } patches[] = {
      {"magic", 2, 0x09},
      {"no stroked signature", hs, '-'},
      {"header size past the file", desc_end + 2, 0xFF},
      {"data size past the file", desc_end + 8, 0xFF},
      {"no glyphs", hs + 1, 0},
      {"more glyphs than codes", hs + 2, 0x01},
      {"stroke data offset past the data", hs + 6, 0x10},
      {"stroke data overlapping the tables", hs + 5, 3},
      {"glyph offset past the data", hs + 16, 0xF0},
      {"capitals below the baseline", hs + 8, 0xF0},
  };
  for (const Patch& p : patches) {
    auto bad = good;
    bad[p.at] = p.value;
    EXPECT_FALSE(decode_chr_file(bad)) << p.what;
  }
  // a glyph whose strokes run into the end of the data without an end word
  auto open_ended = good;
  open_ended.pop_back();
  open_ended.pop_back();
  open_ended[desc_end + 7] = static_cast<uint8_t>(open_ended[desc_end + 7] - 2);
  EXPECT_FALSE(decode_chr_file(open_ended));
  // no end of the description
  std::vector<uint8_t> endless(300, 'a');
  std::copy_n(good.begin(), 4, endless.begin());
  EXPECT_FALSE(decode_chr_file(endless));
}

// Fonts in units finer than pixels carry "BXU" and the number in the last four bytes of the
// 0x80-byte file header, which files without it leave zero.
TEST(ChrFormat, UnitsFinerThanPixelsAreMarkedInTheHeaderPadding) {
  StrokedFont f = two_glyph_font();
  const auto plain = encode_chr_file(f, "x");
  EXPECT_EQ(plain[0x7C], 0);
  EXPECT_EQ(decode_chr_file(plain)->units_per_pixel, 1);
  f.units_per_pixel = 2;
  auto marked = encode_chr_file(f, "x");
  EXPECT_EQ(std::string(marked.begin() + 0x7C, marked.begin() + 0x7F), "BXU");
  EXPECT_EQ(marked[0x7F], 2);
  const auto back = decode_chr_file(marked);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->units_per_pixel, 2);
  for (uint8_t bad : {0, 1, 9, 255}) {
    marked[0x7F] = bad;
    EXPECT_FALSE(decode_chr_file(marked)) << int{bad};
  }
}

TEST(ChrFormat, TrailingBytesAreIgnoredButHugeFilesAreNot) {
  auto padded = encode_chr_file(two_glyph_font(), "x");
  padded.insert(padded.end(), 128, 0x1A);  // DOS copies pad files like this
  EXPECT_TRUE(decode_chr_file(padded));
  padded.insert(padded.end(), brix::gfx::kMaxChrFileSize, 0);
  EXPECT_FALSE(decode_chr_file(padded));
}

}  // namespace
