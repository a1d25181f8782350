// brixview's readers on files laid out by hand: where each pixel comes from, how a page breaks
// into screen lines, and which characters text bytes are.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "brixview/scrambled_files.h"
#include "brixview/text_decoding.h"
#include "brixview/text_pages.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A picture file: header, palette, then data as given.
Bytes picture_file(int bits, int width, int height, const Bytes& data) {
  Bytes file{static_cast<std::uint8_t>(bits ^ 0x5A),
             static_cast<std::uint8_t>(width ^ 0x5A),
             static_cast<std::uint8_t>((width >> 8) ^ 0x5A),
             static_cast<std::uint8_t>(height ^ 0x5A),
             static_cast<std::uint8_t>((height >> 8) ^ 0x5A),
             246,
             24,
             20,
             26,
             16,
             31};
  for (int i = 0; i < 3 * (bits == 8 ? 256 : 16); ++i)
    file.push_back(static_cast<std::uint8_t>(i ^ 0x5A));
  file.insert(file.end(), data.begin(), data.end());
  return file;
}

TEST(ViewerFiles, PicturePixelsComeFromBottomUpPaddedRows) {
  // 16 colours, 3 x 3: rows of 4 bytes, of which the file keeps 4 (the bottom row).
  const Bytes file = picture_file(4, 3, 3, {0x12, 0x30, 0xAA, 0xBB});
  const auto contents = brixview::read_scrambled_file(file);
  const auto* picture = std::get_if<brixview::Picture>(&contents);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->palette[1].r, 3);  // entry 1 is bytes 3, 4, 5 of the palette
  EXPECT_EQ(picture->palette[1].b, 5);
  EXPECT_EQ(picture->index_at(0, 2), 1);  // the bottom row, left pixel in the high half
  EXPECT_EQ(picture->index_at(1, 2), 2);
  EXPECT_EQ(picture->index_at(2, 2), 3);
  EXPECT_TRUE(picture->holds(2, 2));
  EXPECT_FALSE(picture->holds(0, 1));
  EXPECT_EQ(picture->index_at(0, 1), 0);  // not in the file
}

TEST(ViewerFiles, TextPagesFollowTheIndex) {
  Bytes file(40, 0);
  file[0] = 2;
  file[1] = 40;
  file[3] = 43;
  for (std::uint8_t b : {'a', '\r', '\n', 'b'}) file.push_back(b ^ 0xA5);
  const auto contents = brixview::read_scrambled_file(file);
  const auto* text = std::get_if<brixview::Text>(&contents);
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->pages(), 2);
  EXPECT_EQ(std::string(text->page(0).begin(), text->page(0).end()), "a\r\n");
  EXPECT_EQ(std::string(text->page(1).begin(), text->page(1).end()), "b");
}

struct LinesCase {
  const char* name;
  std::string page;
  bool first_page;
  int columns;
  std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* out) {
  *out << c.name;
}

class PageLines : public testing::TestWithParam<LinesCase> {};

TEST_P(PageLines, BreakAsTheScreenShowsThem) {
  const LinesCase& c = GetParam();
  const Bytes page(c.page.begin(), c.page.end());
  EXPECT_EQ(brixview::page_lines(page, c.first_page, c.columns), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageLines,
    testing::Values(
        LinesCase{"EveryLineEnd", "a\r\nb\rc\nd", true, 80, {"a", "b", "c", "d"}},
        LinesCase{"EmptyLinesStay", "\r\n\r\nx\r\n", true, 80, {"", "", "x"}},
        LinesCase{"LaterPageSkipsTheLineFeedOfTheLastLine", "\nnext\r\n", false, 80, {"next"}},
        LinesCase{"FirstPageKeepsALeadingLineFeed", "\nfirst", true, 80, {"", "first"}},
        LinesCase{"TabsStopEveryEighthCell", "ab\tc", true, 80, {"ab      c"}},
        LinesCase{"ZeroByteIsASpace", std::string("a\0b", 3), true, 80, {"a b"}},
        LinesCase{"LongLineIsCut", "abcdef", true, 4, {"abcd"}},
        LinesCase{"Gb2312PairIsNeverCut", "ab\xC4\xE3\xBA\xC3", true, 5, {"ab\xC4\xE3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextDecoding, Gb2312PairsAndThePcCodePage) {
  const auto utf8 = [](const std::string& bytes) {
    return brixview::to_utf8(Bytes(bytes.begin(), bytes.end()));
  };
  EXPECT_EQ(utf8("a\r\n\x1A\t"), "a\r\n\x1A\t");                    // ASCII and control codes kept
  EXPECT_EQ(utf8("\xC4\xE3\xBA\xC3"), "\xE4\xBD\xA0\xE5\xA5\xBD");  // 你好
  EXPECT_EQ(utf8("\xA2\xA1"), "\xEF\xBF\xBD");  // a pair GB2312 leaves unassigned
  EXPECT_EQ(utf8("\xB0\x41"),
            "\xE2\x96\x91"
            "A");                                   // no pair: ░ and A
  EXPECT_EQ(utf8("\xF8\xA1"), "\xC2\xB0\xC3\xAD");  // a lead past 0xF7: ° í
}

}  // namespace
