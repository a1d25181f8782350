// The console-font module: PSF files of both versions, the UTF-8 decoder and the PC code page.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console/font/pc_code_page.h"
#include "platform/console/font/psf_file.h"
#include "platform/console/font/utf8.h"

namespace {

using brix::console::kInvalidUtf8;
using brix::console::next_utf8;
using brix::console::parse_psf;
using brix::console::pc_code_of;
using brix::console::pc_code_point;

using Bytes = std::vector<uint8_t>;

// PSF files keep their numbers low byte first: 0x1C4 becomes C4 01.
void append16(Bytes& b, unsigned v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void append32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// 256 glyphs of 8 x 2, glyph g filled with the byte g; with a table, glyph g stands for the
// characters 0x100 + g and, for glyph 1, a combining sequence 'e' + U+0301 as well.
Bytes psf1(bool table) {
  // A PSF 1 header is four bytes: two that mark the format, a mode whose bit 0x02 announces a
  // character table, and the glyph height, which is also the bytes per glyph at a width of 8.
  Bytes b = {0x36, 0x04, static_cast<uint8_t>(table ? 0x02 : 0x00), 2};
  for (int g = 0; g < 256; ++g) b.insert(b.end(), 2, static_cast<uint8_t>(g));
  if (!table) return b;
  for (int g = 0; g < 256; ++g) {
    append16(b, 0x100 + g);
    if (g == 1) {
      // 0xFFFE opens a sequence of characters that are shown together by this glyph. The sequence
      // runs up to the next mark, here the 0xFFFF that ends the glyph's entry.
      append16(b, 0xFFFE);
      append16(b, 'e');
      append16(b, 0x301);
    }
    append16(b, 0xFFFF);
  }
  return b;
}

// 3 glyphs of 10 x 2 (two bytes a row); glyph g is "A" + g in UTF-8, glyph 2 also "€".
Bytes psf2() {
  Bytes b;
  // Written low byte first, this gives 72 B5 4A 86, the bytes that mark a PSF 2 file.
  append32(b, 0x864AB572);
  append32(b, 0);   // version
  append32(b, 32);  // header size
  append32(b, 1);   // has a table
  append32(b, 3);   // glyphs
  append32(b, 4);   // bytes per glyph
  append32(b, 2);   // height
  append32(b, 10);  // width
  // Four bytes a glyph, two rows of two, all equal to 0x10 + g.
  for (int g = 0; g < 3; ++g) b.insert(b.end(), 4, static_cast<uint8_t>(0x10 + g));
  for (int g = 0; g < 3; ++g) {
    b.push_back(static_cast<uint8_t>('A' + g));
    if (g == 2) b.insert(b.end(), {0xE2, 0x82, 0xAC});
    // 0xFF closes a glyph's entry; UTF-8 never uses that byte, so it cannot be taken for part of a
    // character.
    b.push_back(0xFF);
  }
  return b;
}

TEST(PsfFile, BothVersionsWithAndWithoutTable) {
  std::string error;
  const auto plain = parse_psf(psf1(false), "plain", &error);
  ASSERT_TRUE(plain) << error;
  EXPECT_EQ(plain->glyph_count, 256);
  EXPECT_EQ(plain->width, 8);
  EXPECT_EQ(plain->height, 2);
  // The second row of glyph 0xC4, which shows that glyphs are found at a step of two bytes.
  EXPECT_EQ(plain->glyph(0xC4)[1], 0xC4);
  EXPECT_TRUE(plain->glyph_of.empty());

  const auto mapped = parse_psf(psf1(true), "mapped", &error);
  ASSERT_TRUE(mapped) << error;
  // 0x1C4 is 0x100 + 0xC4, so the table leads back to glyph 0xC4.
  EXPECT_EQ(mapped->glyph_of.at(0x1C4), 0xC4);
  EXPECT_EQ(mapped->glyph_of.at(0x101), 1);
  EXPECT_EQ(mapped->glyph_of.count('e'), 0u) << "a sequence's characters are not the glyph's own";
  EXPECT_EQ(mapped->glyph_of.at(0x102), 2) << "the entries after a sequence still count";

  const auto v2 = parse_psf(psf2(), "v2", &error);
  ASSERT_TRUE(v2) << error;
  EXPECT_EQ(v2->width, 10);
  EXPECT_EQ(v2->row_bytes, 2);
  // The last of glyph 2's four bytes, the right half of its second row: 0x10 + 2.
  EXPECT_EQ(v2->glyph(2)[3], 0x12);
  EXPECT_EQ(v2->glyph_of.at('B'), 1);
  EXPECT_EQ(v2->glyph_of.at(0x20AC), 2);
}

TEST(PsfFile, DamagedFilesAreRefusedWithAMessage) {
  Bytes cut_glyphs = psf1(false);
  // Keeps the header and 255 of the 256 glyphs of two bytes.
  cut_glyphs.resize(4 + 255 * 2);
  Bytes cut_table = psf1(true);
  // The last entry is FF 01 FF FF; without three bytes it ends in the middle of a character.
  cut_table.resize(cut_table.size() - 3);
  Bytes v2_cut_table = psf2();
  // Takes away only the 0xFF that closes the last glyph's entry.
  v2_cut_table.pop_back();
  Bytes v2_wrong_size = psf2();
  // Byte 20 is the low byte of the bytes per glyph, after five fields of four bytes. 5 contradicts
  // 2 rows of 2 bytes.
  v2_wrong_size[20] = 5;
  Bytes zero_height = psf1(false);
  zero_height[3] = 0;
  const struct {
    const char* what;
    Bytes data;
  } cases[] = {{"empty", {}},
               {"not PSF", {'h', 'e', 'l', 'l', 'o'}},
               {"glyphs cut short", cut_glyphs},
               {"table cut short", cut_table},
               {"PSF 2 table cut short", v2_cut_table},
               {"PSF 2 glyph size not width x height", v2_wrong_size},
               {"no rows", zero_height}};
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parse_psf(c.data, "font.psf", &error)) << c.what;
    // The message has to name the file, since the caller gets no font to tell which one failed.
    EXPECT_NE(error.find("font.psf"), std::string::npos) << c.what << ": " << error;
  }
}

TEST(PsfFile, ReadsCompressedAndPlainFiles) {
  const std::string dir = ::testing::TempDir();
  const Bytes data = psf1(true);
  const std::string plain = dir + "brix_plain.psf", packed = dir + "brix_packed.psf.gz";
  // The unnamed stream is destroyed at the end of this statement, which closes the file and gets
  // its bytes written before it is read below.
  std::ofstream(plain, std::ios::binary)
      .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  gzFile gz = gzopen(packed.c_str(), "wb");
  ASSERT_NE(gz, nullptr);
  gzwrite(gz, data.data(), static_cast<unsigned>(data.size()));
  gzclose(gz);
  for (const std::string& path : {plain, packed}) {
    std::string error;
    const auto font = brix::console::read_psf_file(path, &error);
    ASSERT_TRUE(font) << error;
    // 0x1FF belongs to the last glyph, so finding it shows that the table was read to its end from
    // both files.
    EXPECT_EQ(font->glyph_of.at(0x1FF), 0xFF);
  }
  std::string error;
  EXPECT_FALSE(brix::console::read_psf_file(dir + "brix_no_such_font.psf", &error));
  EXPECT_NE(error.find("brix_no_such_font.psf"), std::string::npos);
  std::remove(plain.c_str());
  std::remove(packed.c_str());
}

// Each malformed byte gives one kInvalidUtf8, and decoding starts afresh at the byte behind it. So
// E2 followed by AB gives one invalid mark and keeps both letters, while a surrogate's three bytes
// give three marks.
TEST(Utf8, DecodesCharactersAndStepsOverMalformedBytes) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<char32_t> decoded;
  } cases[] = {
      {"ASCII", "Az", {'A', 'z'}},
      {"two bytes", "\xC3\xA9", {0xE9}},
      {"three bytes", "\xE2\x94\x80", {0x2500}},
      {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
      {"stray continuation",
       "\x80"
       "A",
       {kInvalidUtf8, 'A'}},
      {"cut at the end", "A\xE2\x94", {'A', kInvalidUtf8, kInvalidUtf8}},
      {"interrupted",
       "\xE2"
       "AB",
       {kInvalidUtf8, 'A', 'B'}},
      {"overlong", "\xC0\xAF", {kInvalidUtf8, kInvalidUtf8}},
      {"surrogate", "\xED\xA0\x80", {kInvalidUtf8, kInvalidUtf8, kInvalidUtf8}},
      {"beyond U+10FFFF",
       "\xF4\x90\x80\x80",
       {kInvalidUtf8, kInvalidUtf8, kInvalidUtf8, kInvalidUtf8}},
      {"not a lead byte", "\xFF", {kInvalidUtf8}},
  };
  for (const auto& c : cases) {
    // next_utf8 moves p itself. It has to step over at least one byte on every call, or the loop
    // below would not end.
    const auto* p = reinterpret_cast<const uint8_t*>(c.bytes.data());
    const uint8_t* end = p + c.bytes.size();
    std::vector<char32_t> got;
    while (p < end) got.push_back(next_utf8(p, end));
    EXPECT_EQ(got, c.decoded) << c.what;
  }
}

TEST(PcCodePage, PicturesLettersAndLinesAtTheirCodes) {
  // Codes below 0x20 and 0x7F count here as the pictures the PC shows for them, not as control
  // characters: 0x01 is the face U+263A.
  const struct {
    uint8_t code;
    char32_t shown;
  } cases[] = {{0x01, 0x263A}, {0x10, 0x25BA}, {0x1E, 0x25B2}, {'A', 'A'},     {0x7F, 0x2302},
               {0x80, 0x00C7}, {0x9B, 0x00A2}, {0xAF, 0x00BB}, {0xB0, 0x2591}, {0xC9, 0x2554},
               {0xCD, 0x2550}, {0xE3, 0x03C0}, {0xFE, 0x25A0}, {0xFF, 0x00A0}};
  for (const auto& c : cases) EXPECT_EQ(pc_code_point(c.code), c.shown) << int{c.code};
}

// The way back from a character to its code covers 0x20 to 0xFF without 0x7F. 0 stands for no
// code: U+263A gives 0 although code 0x01 is shown as that picture.
TEST(PcCodePage, TypedCharactersFindTheirCodeAndOthersNone) {
  for (int code = 0x20; code <= 0xFF; ++code) {
    if (code == 0x7F) continue;
    EXPECT_EQ(pc_code_of(pc_code_point(static_cast<uint8_t>(code))), code) << code;
  }
  for (char32_t other : {char32_t{0x263A}, char32_t{0x4E2D}, char32_t{0x7F}, kInvalidUtf8})
    EXPECT_EQ(pc_code_of(other), 0) << static_cast<uint32_t>(other);
}

}  // namespace
