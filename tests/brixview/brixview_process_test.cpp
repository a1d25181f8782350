// brixview run as a program on what the converters write: --png must give back the source
// picture, --text the source text, damaged files a clear message. The expectations come from
// the sources, read here by a small BMP reader and iconv, not from the viewer.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/brixview/indexed_png.h"
#include "tests/brixview/viewer_checks.h"
#include "tests/converters/converter_process.h"
#include "tests/converters/picture_model.h"
#include "tests/converters/text_model.h"

namespace {

using brixview_test::expect_png_gives_the_picture;
using brixview_test::gb2312_to_utf8;
using converter_test::bmp_around;
using converter_test::Bytes;
using converter_test::field;
using converter_test::pixel_array;
using converter_test::read_bytes;
using converter_test::run_program;
using converter_test::ScratchFolder;
using converter_test::write_bytes;

const std::string kBrixview = BRIXVIEW_PATH;
// Must stay above kPictureFile, whose initialiser already runs bmpconv through this string.
// Objects of one source file are initialised in the order of their definitions.
const std::string kBmpconv = BMPCONV_PATH;
const std::string kDocconv = DOCCONV_PATH;

// Builds a BMP whose values rise by 7 per column and 13 per row, modulo the number of colours.
// Both steps are odd, so direct neighbours differ and a shifted row or column shows up. With seed
// 5, the pixel at x 2, y 1 is 14 + 13 + 5 = 32 at 8 bits, and 32 % 16 = 0 at 4 bits.
Bytes numbered_pixels(int bits, int width, int height, int seed, bool top_down) {
  std::vector<std::vector<int>> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) rows[y].push_back((x * 7 + y * 13 + seed) % (1 << bits));
  }
  // In a BMP a negative height marks rows stored top first.
  return bmp_around(bits, width, top_down ? -height : height, 0, pixel_array(bits, rows));
}

struct PictureCase {
  const char* name;
  int bits, width, height;
  bool top_down;
};

// googletest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << c.name;
}

class BrixviewPng : public testing::TestWithParam<PictureCase> {};

TEST_P(BrixviewPng, GivesBackTheConvertedPicture) {
  const PictureCase& c = GetParam();
  const Bytes bmp = numbered_pixels(c.bits, c.width, c.height, 5, c.top_down);
  expect_png_gives_the_picture(bmp, bmp);
}

// BMP rows are padded to a multiple of four bytes, which the odd widths exercise: 5 pixels at 8
// bits take 8 bytes, 3 pixels at 4 bits take 2 bytes padded to 4, and 9 pixels at 4 bits take 5
// padded to 8.
INSTANTIATE_TEST_SUITE_P(Pictures, BrixviewPng,
                         testing::Values(PictureCase{"Colours256Width8", 8, 8, 5, false},
                                         PictureCase{"Colours256Width5RowsPadded", 8, 5, 4, false},
                                         PictureCase{"Colours256OnePixel", 8, 1, 1, false},
                                         PictureCase{"Colours256TopDown", 8, 7, 6, true},
                                         PictureCase{"Colours16Width8", 4, 8, 3, false},
                                         PictureCase{"Colours16Width3RowsPadded", 4, 3, 3, false},
                                         PictureCase{"Colours16TopDownOddWidth", 4, 9, 4, true},
                                         PictureCase{"LargerThanTheScreen", 8, 1100, 800, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BrixviewPng, GivesBackImageMagickPicturesPlainAndRunLengthCoded) {
  if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
  ScratchFolder folder;
  // Each picture is generated anew for every form and compression, so the plasma needs its fixed
  // seed: without it the run-length file and the plain one would show different pictures.
  const std::vector<std::string> pictures{
      "-seed 3 -size 333x77 plasma:fractal -colors 256",
      "-size 40x30 xc:red -fill blue -draw 'rectangle 5,5 20,20' -fill yellow -draw 'circle "
      "30,15 35,15' -colors 16"};
  // ImageMagick's BMP3 form has a 40-byte information header, its default form a 124-byte one.
  for (const std::string& picture : pictures) {
    for (const char* form : {"BMP3:", "BMP:"}) {
      for (const char* compression : {"RLE", "none"}) {
        // The compression's name is also the file's name, so after the inner loop the folder holds
        // one file RLE and one file none, which the next form overwrites.
        const std::string command = "convert " + picture + " -type palette -compress " +
                                    compression + " " + form + (folder / compression).string();
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
      }
      const Bytes plain = read_bytes(folder / "none");
      expect_png_gives_the_picture(plain, plain);
      // Run-length coded rows have no fixed length to compute positions from, so the plain twin
      // supplies the expected pixels.
      expect_png_gives_the_picture(read_bytes(folder / "RLE"), plain);
    }
  }
}

Bytes bytes_of(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(BrixviewText, GivesBackTheConvertedTextAsUtf8) {
  ScratchFolder folder;
  // The second text has a 0x1A byte before its end, which must not cut the output short, and the
  // last text is empty, for which docconv and brixview must both succeed and write nothing.
  const std::vector<Bytes> texts{
      converter_test::repeated("line of a page\r\n", 62),
      bytes_of("\xC4\xE3\xBA\xC3, world\r\n\xD6\xD0\xCE\xC4 text\ttab\x1A\r\n"),
      converter_test::repeated("unix\n", 100),
      {}};
  for (const Bytes& text : texts) {
    write_bytes(folder / "in.txt", text);
    ASSERT_EQ(run_program(kDocconv, {"in.txt", "out.doc"}, folder.path()).exit_status, 0);
    const auto result = run_program(kBrixview, {"--text", "out.doc"}, folder.path());
    EXPECT_EQ(result.exit_status, 0) << result.errors;
    EXPECT_EQ(result.output, gb2312_to_utf8(text));
  }
}

// Bytes that are not GB2312 are shown as font 0 draws them: the PC code page.
TEST(BrixviewText, BytesOutsideGb2312AreThePcCodePage) {
  ScratchFolder folder;
  // 0x80 cannot begin a GB2312 pair. 0xC4 could, but the b after it is no second byte, and 0xA1 is
  // the last byte and has no partner. Each of the three must come out as a single character.
  write_bytes(folder / "in.txt", {'a', 0x80, 0xC4, 'b', 0xA1});
  ASSERT_EQ(run_program(kDocconv, {"in.txt", "out.doc"}, folder.path()).exit_status, 0);
  const auto result = run_program(kBrixview, {"--text", "out.doc"}, folder.path());
  // The literal is split before b because b is a hexadecimal digit and would otherwise become part
  // of the \x80 escape.
  EXPECT_EQ(result.output,
            "a\xC3\x87\xE2\x94\x80"
            "b\xC3\xAD");  // a Ç ─ b í
}

TEST(BrixviewPng, WritesEachTextPage) {
  ScratchFolder folder;
  // The 62 full lines and a last one without a line end need three pages, so the final page has
  // just a little text to show.
  write_bytes(folder / "in.txt",
              converter_test::joined(converter_test::repeated("page line\r\n", 62),
                                     bytes_of("\xC4\xE3 last")));
  ASSERT_EQ(run_program(kDocconv, {"in.txt", "out.doc"}, folder.path()).exit_status, 0);
  const auto result = run_program(kBrixview, {"--png", "pages.png", "out.doc"}, folder.path());
  ASSERT_EQ(result.exit_status, 0) << result.errors;
  for (int page = 1; page <= 3; ++page) {
    // For a text file the given name is only a pattern: pages.png becomes pages-1.png, pages-2.png
    // and so on, counted from 1.
    const auto png = brixview_test::read_indexed_png(
        (folder / ("pages-" + std::to_string(page) + ".png")).string());
    ASSERT_TRUE(png.has_value()) << "page " << page;
    EXPECT_EQ(png->width, 1024);
    EXPECT_EQ(png->height, 768);
    int lit = 0;  // pixels of the first line
    // Counts the pixels with an index other than 0 in the top 16 rows of 1024. A blank page would
    // give 0, and asking for more than 20 does not tie the test to the exact glyph shapes.
    for (std::size_t i = 0; i < 16u * 1024u; ++i) lit += png->indices[i] != 0;
    EXPECT_GT(lit, 20) << "page " << page << " shows no first line";
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "pages-4.png"));
}

struct DamagedCase {
  const char* name;
  Bytes file;
  std::string message;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
  *out << c.name;
}

// Runs the real converter in a folder of its own and returns what it wrote. The bytes are read
// into memory, so the result does not depend on the folder afterwards.
Bytes picture_file_of(const Bytes& bmp) {
  ScratchFolder folder;
  write_bytes(folder / "in.bmp", bmp);
  run_program(kBmpconv, {"in.bmp", "out.pic"}, folder.path());
  return read_bytes(folder / "out.pic");
}

// Takes the file by value, so the shared constant passed in stays whole for the other cases. The
// file must not be empty.
Bytes without_last_byte(Bytes file) {
  file.pop_back();
  return file;
}

// at() throws for an offset beyond the end, so a mistaken case cannot write outside the file.
Bytes with_byte(Bytes file, std::size_t at, std::uint8_t value) {
  file.at(at) = value;
  return file;
}

const Bytes kPictureFile = picture_file_of(numbered_pixels(8, 4, 2, 1, false));
// Forty lines of 4 bytes make 160 bytes of text. Behind the 40-byte header they end at offset 200,
// the upper bound quoted in the TextPageBeyondTheEnd message.
const Bytes kTextFile = [] {
  Bytes text = converter_test::repeated("ab\r\n", 40);
  return converter_test::model_file(text, *converter_test::model_pages(text));
}();

class BrixviewOnDamagedFiles : public testing::TestWithParam<DamagedCase> {};

TEST_P(BrixviewOnDamagedFiles, SaysWhatIsWrongWithStatus1) {
  ScratchFolder folder;
  write_bytes(folder / "file", GetParam().file);
  // A damaged file must get the same message however brixview is started, so the expected text
  // does not depend on the mode.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"file"}, {"--text", "file"}, {"--png", "out.png", "file"}}) {
    const auto result = run_program(kBrixview, args, folder.path());
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.errors, "brixview: [file] is " + GetParam().message + ".\n");
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "out.png"));
}

// The numbers in the messages follow from the two sample files. The 4 x 2 picture takes 11 header
// bytes, 256 x 3 = 768 palette bytes and 8 pixels, 787 in all, and loses one. Setting byte 4 of
// the text file to 1 adds 256 to the second page's start of 163, which gives 419. A change to
// either sample changes these expectations too.
INSTANTIATE_TEST_SUITE_P(
    Files, BrixviewOnDamagedFiles,
    testing::Values(
        DamagedCase{"Empty", {}, "an empty file, neither a picture nor a text file"},
        DamagedCase{"NeitherFormat",
                    {200, 1, 2, 3},
                    "neither a picture file (its first byte would unscramble to 4 or 8) nor a "
                    "text file (its first byte would be a page count of 1 to 19)"},
        DamagedCase{"PictureHeaderCut", Bytes(kPictureFile.begin(), kPictureFile.begin() + 7),
                    "a damaged picture file: it ends within its 11-byte header"},
        DamagedCase{"PictureWithoutItsNorColors", with_byte(kPictureFile, 7, 0),
                    "a damaged picture file: bytes 5 to 10 are not 246 24 20 26 16 31"},
        DamagedCase{"PictureCutShort", without_last_byte(kPictureFile),
                    "a damaged picture file: a 4 x 2 picture of 256 colours takes 787 bytes, but "
                    "the file has 786 bytes"},
        DamagedCase{"TextHeaderCut", Bytes(kTextFile.begin(), kTextFile.begin() + 30),
                    "a damaged text file: it ends within its 40-byte header"},
        DamagedCase{"TextFirstPageElsewhere", with_byte(kTextFile, 1, 41),
                    "a damaged text file: its first page starts at 41, not at 40"},
        DamagedCase{"TextPageBeyondTheEnd", with_byte(kTextFile, 4, 1),
                    "a damaged text file: page 2 starts at 419, outside the text (offsets 40 to "
                    "200)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Brixview, FileThatCannotBeReadOrAPictureAsTextOrOutputThatCannotBeWrittenIsStatus1) {
  ScratchFolder folder;
  write_bytes(folder / "out.pic", kPictureFile);
  auto result = run_program(kBrixview, {"missing"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "brixview: can't read [missing]: No such file or directory\n");
  result = run_program(kBrixview, {"--text", "out.pic"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors,
            "brixview: [out.pic] is a picture file; --text writes text files only.\n");
  write_bytes(folder / "out.doc", kTextFile);
  // /dev/full can be opened, but writes to it fail for lack of space, so brixview must notice the
  // failed output instead of ending with status 0. A shell is needed for the redirection.
  result = converter_test::run_script("exec \"$0\" \"$@\" > /dev/full", kBrixview,
                                      {"--text", "out.doc"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.errors, "brixview: can't write the text to standard output.\n");
  result = run_program(kBrixview, {"--png"}, folder.path());
  // A wrong command line gives 2, apart from the 1 of a file that fails. The rfind from position 0
  // tests only how the message begins, so the rest of the usage text may change.
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(result.errors.rfind("usage: brixview", 0), 0u);
}

// Headless, keys come from standard input: a run turns pages and scrolls, then ends at q.
TEST(Brixview, HeadlessRunFollowsTheKeysAndEnds) {
  ScratchFolder folder;
  // At 1100 x 900 the picture is larger than the 1024 x 768 of a page image, so the scrolling keys
  // have somewhere to go.
  write_bytes(folder / "out.pic", picture_file_of(numbered_pixels(8, 1100, 900, 2, false)));
  write_bytes(folder / "out.doc", kTextFile);
  // PgDn, Down, Right, PgDn, PgUp, Home, End, Left, Up (each a 0 and its scan code), Space, q.
  static constexpr char kKeys[] = "\0Q\0P\0M\0Q\0I\0G\0O\0K\0H q";
  // The explicit length is needed because the keys contain zero bytes: built from the pointer
  // alone, the string would end at the first one and be empty. The 1 taken off is the literal's
  // own terminator.
  const std::string keys(kKeys, sizeof kKeys - 1);
  write_bytes(folder / "keys", Bytes(keys.begin(), keys.end()));
  // Both kinds of file get the same keys, so keys of little use to one of them must still pass
  // without a message.
  for (const char* file : {"out.pic", "out.doc"}) {
    const auto result =
        converter_test::run_script("exec \"$0\" \"$@\" < keys", kBrixview, {file}, folder.path());
    EXPECT_EQ(result.exit_status, 0) << file << result.errors;
    EXPECT_EQ(result.errors, "") << file;
  }
}

}  // namespace
