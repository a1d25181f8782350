// bmpconv on run-length coded (RLE8, RLE4) and top-down BMPs: each must convert to exactly the
// bytes its plain bottom-up form gives, or be refused without touching the destination. The
// plain forms are written by hand from the BMP format's rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/converters/bmpconv_conversion.h"
#include "tests/converters/converter_process.h"
#include "tests/converters/picture_cases.h"
#include "tests/converters/picture_model.h"

namespace {

using converter_test::bmp_around;
using converter_test::Bytes;
using converter_test::convert_with_bmpconv;
using converter_test::pixel_array;
using converter_test::read_bytes;
using converter_test::run_program;
using converter_test::ScratchFolder;
using converter_test::write_bytes;
using Rows = std::vector<std::vector<int>>;

const std::string kProgram = BMPCONV_PATH;
// Values of the BMP header's compression field, which the tests read at offset 30; 0 there means
// plain pixels.
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;

// Converts both forms and expects the same report and the same file. The plain form is first held
// against the model, so two results that are wrong in the same way cannot pass.
void expect_same_conversion(const Bytes& coded, const Bytes& plain) {
  ScratchFolder folder;
  const converter_test::Expected from_plain = convert_with_bmpconv(folder, plain);
  const converter_test::Expected modelled = converter_test::model(plain, "in.bmp", "out.pic");
  ASSERT_EQ(from_plain.report, modelled.report);
  // Compared inside ASSERT_TRUE rather than with ASSERT_EQ, so a failure prints this sentence and
  // not two whole files of bytes.
  ASSERT_TRUE(from_plain.file == modelled.file) << "the plain form's picture file is wrong";
  const converter_test::Expected from_coded = convert_with_bmpconv(folder, coded);
  EXPECT_EQ(from_coded.report, from_plain.report);
  EXPECT_TRUE(from_coded.file == from_plain.file) << "the picture files differ";
}

using converter_test::MagickCase;

class BmpconvOnImageMagickRle8 : public testing::TestWithParam<MagickCase> {};

TEST_P(BmpconvOnImageMagickRle8, GivesTheFileOfTheUncompressedPicture) {
  if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
  ScratchFolder folder;
  // The compression's name is also the name of the file written, which is how the two pictures are
  // found again below.
  for (const char* compression : {"RLE", "none"}) {
    const std::string command = converter_test::magick_command(
        GetParam(), std::string("-compress ") + compression, (folder / compression).string());
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  const Bytes coded = read_bytes(folder / "RLE");
  const Bytes plain = read_bytes(folder / "none");
  const std::uint32_t header_size = GetParam().info_header_size;
  // These checks make sure that ImageMagick really wrote the form under test. If it had left the
  // pixels plain, the comparison would pass without decoding a single run.
  ASSERT_EQ(converter_test::field(coded, 14, 4), header_size) << "another form";
  ASSERT_EQ(converter_test::field(coded, 30, 4), kRle8) << "ImageMagick did not compress";
  ASSERT_EQ(converter_test::field(plain, 30, 4), 0u);
  // The pixels begin behind the file header of 14 bytes, the info header and 256 colours of 4
  // bytes. With a header of 124 bytes that is 14 + 124 + 1024 = 1162.
  ASSERT_EQ(converter_test::field(coded, 10, 4), 14u + header_size + 1024u)
      << "not a full colour table";
  expect_same_conversion(coded, plain);
}

// The gradients give long runs along a row or short ones across it, and the plasma gives few
// repeats. Widths of 641 and 333 are no multiple of 4, so the rows of the plain form need padding,
// to 644 and 336 bytes. The cases with 124 use the longer V5 header, which moves the colour table
// and the pixels further back.
INSTANTIATE_TEST_SUITE_P(
    Pictures, BmpconvOnImageMagickRle8,
    testing::Values(
        MagickCase{"RowsOfOneColour",
                   "-size 640x256 -define gradient:direction=north gradient:black-white "
                   "-colors 256",
                   8},
        MagickCase{"ColumnsOfOneColourOddWidth",
                   "-size 641x9 -define gradient:direction=east gradient:red-blue -colors 256", 8},
        MagickCase{"Plasma", "-seed 7 -size 333x77 plasma:fractal -colors 256", 8},
        MagickCase{"PlasmaV5Header", "-seed 7 -size 333x77 plasma:fractal -colors 256", 8, 124},
        MagickCase{"FewColoursV5Header", "-size 100x50 gradient:red-blue -colors 200", 8, 124}),
    [](const auto& info) { return std::string(info.param.name); });

// One picture in two forms: run_list is the coded pixel data and rows the pixels it must decode
// to. Pixels that the list skips or never reaches are 0 in rows.
struct CodedCase {
  const char* name;
  int bits;
  int width;
  Bytes run_list;
  Rows rows;  // the picture from the bottom row up
};

// GoogleTest finds this by its name and the argument's type, and prints the case's name in place
// of its raw bytes.
void PrintTo(const CodedCase& c, std::ostream* out) {
  *out << c.name;
}

// n pixels of one colour.
std::vector<int> pixels_of(int n, int colour) {
  return std::vector<int>(static_cast<std::size_t>(n), colour);
}

std::vector<int> side_by_side(std::initializer_list<std::vector<int>> pieces) {
  std::vector<int> row;
  for (const std::vector<int>& piece : pieces) row.insert(row.end(), piece.begin(), piece.end());
  return row;
}

// Rows wider than the longest piece, runs longer than a detail's, and moves and ends of line
// right behind them; the bytes behind the end mark put every piece more than a longest piece
// (258 bytes) from the end of the list, where it is read in wide moves.
CodedCase wide_rows_with_gaps_behind_long_runs() {
  // A 0 and then a count of 3 or more introduces that many pixels written out one by one, here
  // 255, the most one count byte can hold.
  Bytes list{0, 255};
  std::vector<int> counting;
  for (int i = 1; i <= 255; ++i) {
    list.push_back(static_cast<std::uint8_t>(i));
    counting.push_back(i);
  }
  // The 255 pixels and the 40 of 9 reach column 295, and the move leads to column 297 of the next
  // row. Four more pixels fill that row up to 301, and its end of line must not skip a further
  // row. The third row reaches column 113 by 100 + 10 + 3, and the fourth is never touched.
  const Bytes rest{0,   40,  9, 0,   2,  2, 1,  // pad, 40 of 9, a move 2 right and 1 up
                   1,   200, 3, 201, 0,  0,     // at column 297: 200 201 201 201, end of line
                   100, 5,   0, 2,   10, 0,     // 100 of 5, a move 10 right
                   0,   3,   7, 8,   9,  0, 0, 0, 0, 1};  // 7 8 9 padded, end of line and mark
  list.insert(list.end(), rest.begin(), rest.end());
  // The filler lies behind the end mark, so none of it may show up in the picture.
  list.insert(list.end(), 300, 0xEE);
  return {"Rle8WideRowsWithGapsBehindLongRuns",
          8,
          301,
          list,
          {side_by_side({counting, pixels_of(40, 9), pixels_of(6, 0)}),
           side_by_side({pixels_of(297, 0), {200, 201, 201, 201}}),
           side_by_side({pixels_of(100, 5), pixels_of(10, 0), {7, 8, 9}, pixels_of(188, 0)}),
           pixels_of(301, 0)}};
}

class BmpconvOnHandMadeRunLists : public testing::TestWithParam<CodedCase> {};

TEST_P(BmpconvOnHandMadeRunLists, GivesTheFileOfTheUncompressedPicture) {
  const CodedCase& c = GetParam();
  // The run list does not tell the height; the header takes it from the expected rows, including
  // those the list leaves blank.
  const auto height = static_cast<std::int32_t>(c.rows.size());
  // The two files differ only in the compression field and the pixel data, so a difference in the
  // results comes from the decoding.
  expect_same_conversion(
      bmp_around(c.bits, c.width, height, c.bits == 8 ? kRle8 : kRle4, c.run_list),
      bmp_around(c.bits, c.width, height, 0, pixel_array(c.bits, c.rows)));
}

// In RLE8 the pair 3, 7 means three pixels of 7; 0, 0 ends a line, 0, 1 ends the picture and 0, 2
// moves right and up by the next two bytes. In RLE4 a run takes the two halves of its byte in
// turn, 5 of 0x12 being 1 2 1 2 1, and starts with the high half even at an odd column.
// Written-out pixels are padded to an even number of bytes: three RLE4 pixels fill two bytes and
// need none, five fill three and need one.
INSTANTIATE_TEST_SUITE_P(
    RunLists, BmpconvOnHandMadeRunLists,
    testing::Values(
        CodedCase{"Rle8RunsAndEndsOfLine",
                  8,
                  5,
                  {3, 7, 2, 9, 0, 0, 5, 1, 0, 0, 1, 2, 0, 1},
                  {{7, 7, 7, 9, 9}, {1, 1, 1, 1, 1}, {2, 0, 0, 0, 0}}},
        CodedCase{"Rle8MoveSkipsPixels",
                  8,
                  5,
                  {1, 4, 0, 2, 2, 1, 2, 5, 0, 1},
                  {{4, 0, 0, 0, 0}, {0, 0, 0, 5, 5}, {0, 0, 0, 0, 0}}},
        CodedCase{"Rle8OddAbsoluteRunIsPadded",
                  8,
                  5,
                  {0, 3, 10, 11, 12, 0, 2, 13, 0, 0, 0, 4, 1, 2, 3, 4, 0, 1},
                  {{10, 11, 12, 13, 13}, {1, 2, 3, 4, 0}, {0, 0, 0, 0, 0}}},
        CodedCase{"Rle8EarlyEndOfPictureLeavesZeros",
                  8,
                  5,
                  {5, 3, 0, 1},
                  {{3, 3, 3, 3, 3}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
        CodedCase{"Rle4RunAlternatesHalves",
                  4,
                  5,
                  {5, 0x12, 0, 0, 3, 0x34, 0, 1},
                  {{1, 2, 1, 2, 1}, {3, 4, 3, 0, 0}}},
        CodedCase{"Rle4RunFromOddColumn",
                  4,
                  5,
                  {1, 0x50, 4, 0x67, 0, 1},
                  {{5, 6, 7, 6, 7}, {0, 0, 0, 0, 0}}},
        CodedCase{"Rle4AbsoluteRunsOddAndPadded",
                  4,
                  5,
                  {0, 3, 0xAB, 0xC0, 0, 0, 0, 5, 0x12, 0x34, 0x50, 0, 0, 1},
                  {{10, 11, 12, 0, 0}, {1, 2, 3, 4, 5}}},
        CodedCase{
            "Rle4Move", 4, 5, {0, 2, 3, 1, 2, 0xEF, 0, 1}, {{0, 0, 0, 0, 0}, {0, 0, 0, 14, 15}}},
        wide_rows_with_gaps_behind_long_runs()),
    [](const auto& info) { return std::string(info.param.name); });

// The report up to the palette step for 8 bits and 4 x 2 pixels. The data offset 0x436 is 1078,
// that is 14 + 40 + 1024, and the 8 pixels round down to 0k.
const std::string kReportOf4x2 =
    "\nTransform [in.bmp] to [out.pic]....\n\npic data offset:[0x436]\n         colors:2**[0x8]\n"
    "          width:[0x4=4]\n         height:[0x2=2]\n   Palette size:[256]x[3]\n"
    "  pic data size:[8=0k]\n\n\nDeal with Palette....\n";
// Only the first two values, for a file that is refused before its size is reported.
const std::string kReportStartOf4x2 =
    "\nTransform [in.bmp] to [out.pic]....\n\npic data offset:[0x436]\n         colors:2**[0x8]\n";

// A file that bmpconv must refuse. The output is the whole expected text for the destination
// out.pic; the test puts in the other name itself.
struct RefusedCase {
  const char* name;
  Bytes bmp;
  std::string output;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class BmpconvRefusesPixels : public testing::TestWithParam<RefusedCase> {};

TEST_P(BmpconvRefusesPixels, KeepsAnyOldDestinationAndLeavesNoNewOne) {
  ScratchFolder folder;
  write_bytes(folder / "in.bmp", GetParam().bmp);
  write_bytes(folder / "old.pic", {9, 8, 7});
  // The first destination does not exist yet and the second does: the refusal must neither create
  // the one nor change the other.
  for (const char* destination : {"out.pic", "old.pic"}) {
    const auto result = run_program(kProgram, {"in.bmp", destination}, folder.path());
    // A refusal also exits with 0, so the printed text is what tells it from a conversion.
    EXPECT_EQ(result.exit_status, 0);
    std::string expected = GetParam().output;
    // Only the first mention is replaced, the one in the Transform line; the 7 is the length of
    // out.pic.
    if (std::string(destination) == "old.pic")
      expected.replace(expected.find("out.pic"), 7, "old.pic");
    EXPECT_EQ(result.output, expected);
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "out.pic"));
  EXPECT_EQ(read_bytes(folder / "old.pic"), (Bytes{9, 8, 7}));
  // The two entries are in.bmp and old.pic.
  EXPECT_EQ(converter_test::entries_in(folder.path()), 2u) << "a temporary file was left behind";
}

// Damage is found only while the pixels are decoded, so the message follows the full report with
// its palette line.
std::string damaged(const std::string& why) {
  return kReportOf4x2 + "\nYour file's compressed pixels are damaged: " + why + ".\n";
}

// An unreadable compression is refused before the size is reported. The offset depends on the
// colour table: 256 entries give 0x436, and 16 entries give 14 + 40 + 64 = 118, which is 0x76.
std::string cannot_read(int compression, int bits) {
  return "\nTransform [in.bmp] to [out.pic]....\n\npic data offset:[0x" +
         std::string(bits == 8 ? "436" : "76") + "]\n         colors:2**[0x" +
         std::to_string(bits) +
         "]\n\nYour file's pixels are compressed in a way bmpconv cannot read (compression " +
         std::to_string(compression) + " at " + std::to_string(bits) +
         " bits per pixel): it reads plain pixels, RLE8 at 8 and RLE4 at 4 bits per pixel.\n";
}

// Rows and columns in the messages count from 0, with row 0 at the bottom. In
// RunPassingTheEndOfARow three pixels lead to column 3, where two more would need column 4 of a
// picture 4 wide. In PixelsAboveTheTopRow two ends of line lead to row 2 of a picture with rows 0
// and 1, and the pixel behind them is what gets refused. The absolute run promises 4 pixels but
// holds 2. The negative height of CompressedTopDown marks the rows as stored from the top.
INSTANTIATE_TEST_SUITE_P(
    Pixels, BmpconvRefusesPixels,
    testing::Values(
        RefusedCase{"RunListWithoutEndOfPictureMark", bmp_around(8, 4, 2, kRle8, {4, 1, 0, 0}),
                    damaged("the run list ends before its end-of-picture mark")},
        RefusedCase{"RunListEndingInsideAbsoluteRun", bmp_around(8, 4, 2, kRle8, {0, 4, 1, 2}),
                    damaged("the run list ends before its end-of-picture mark")},
        RefusedCase{"RunPassingTheEndOfARow", bmp_around(8, 4, 2, kRle8, {3, 1, 2, 1, 0, 1}),
                    damaged("a run of 2 pixels passes the end of the row (row 0 from the bottom, "
                            "column 3, 4 pixels wide)")},
        RefusedCase{"MoveLeavingThePicture", bmp_around(8, 4, 2, kRle8, {0, 2, 5, 0, 0, 1}),
                    damaged("a move of 5 right and 0 up leaves the picture (row 0 from the "
                            "bottom, column 0)")},
        RefusedCase{"PixelsAboveTheTopRow", bmp_around(8, 4, 2, kRle8, {0, 0, 0, 0, 1, 1, 0, 1}),
                    damaged("pixels lie above the top row (row 2 from the bottom, column 0)")},
        RefusedCase{"BitFieldsAt8Bits", bmp_around(8, 4, 2, 3, Bytes(8, 1)), cannot_read(3, 8)},
        RefusedCase{"Rle8At4Bits", bmp_around(4, 4, 2, kRle8, {0, 1}), cannot_read(1, 4)},
        RefusedCase{"Jpeg", bmp_around(8, 4, 2, 4, Bytes(8, 1)), cannot_read(4, 8)},
        RefusedCase{"CompressedTopDown", bmp_around(8, 4, -2, kRle8, {0, 1}),
                    kReportStartOf4x2 + "\nYour file is stored top-down with compressed pixels, "
                                        "which a bmp file cannot be.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bmpconv, DamagedRunListInAFolderItCannotWriteKeepsTheOldFile) {
  ScratchFolder scratch;
  converter_test::LockedFolder folder(scratch);
  // The list fills all eight pixels, yet it has no end-of-picture mark and is therefore refused.
  folder.put("in.bmp", bmp_around(8, 4, 2, kRle8, {4, 1, 0, 0, 4, 2}));
  folder.put("out.pic", {9, 8, 7});
  folder.lock();
  const auto run =
      converter_test::run_unprivileged(kProgram, {"in.bmp", "out.pic"}, folder / ".", kProgram);
  // Without a result the program could not be run without privileges here, so the test is skipped
  // and gives the reason.
  if (!run.result) GTEST_SKIP() << run.skip_reason;
  EXPECT_EQ(run.result->output, damaged("the run list ends before its end-of-picture mark"));
  // The old bytes are still there, so nothing was written to the destination before the list was
  // known to be damaged.
  EXPECT_EQ(read_bytes(folder / "out.pic"), (Bytes{9, 8, 7}));
}

// Written in place, the list is decoded once to learn whether it is refused, then again.
TEST(Bmpconv, RunListInAFolderItCannotWriteIsConvertedInPlace) {
  ScratchFolder scratch;
  converter_test::LockedFolder folder(scratch);
  // The second row holds two pixels of 7 and then the end mark, so its last two are 0, as in the
  // plain form below.
  const Bytes coded = bmp_around(8, 4, 2, kRle8, {4, 1, 0, 0, 2, 7, 0, 1});
  folder.put("in.bmp", coded);
  folder.put("plain.bmp", bmp_around(8, 4, 2, 0, pixel_array(8, {{1, 1, 1, 1}, {7, 7, 0, 0}})));
  folder.put("out.pic", {9, 8, 7});
  folder.lock();
  // The same inode afterwards shows that the old file was written over and not replaced by a new
  // one under its name.
  const ino_t before = converter_test::inode_of(folder / "out.pic");
  const auto run =
      converter_test::run_unprivileged(kProgram, {"in.bmp", "out.pic"}, folder / ".", kProgram);
  if (!run.result) GTEST_SKIP() << run.skip_reason;
  EXPECT_EQ(run.result->exit_status, 0) << run.result->output;
  EXPECT_EQ(converter_test::inode_of(folder / "out.pic"), before);
  // The plain form is converted in an ordinary folder, as the locked one takes no new files.
  ScratchFolder elsewhere;
  EXPECT_TRUE(read_bytes(folder / "out.pic") ==
              convert_with_bmpconv(elsewhere, read_bytes(folder / "plain.bmp")).file);
}

TEST(Bmpconv, TopDownPictureGivesTheFileOfTheSamePictureBottomUp) {
  // Rows are listed from the bottom up, the order of a normal BMP. The widths 5 and 3 leave rows
  // that need padding in the file.
  const Rows rows_8{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}};
  const Rows rows_4{{1, 2, 3}, {4, 5, 6}};
  for (const auto& [bits, rows] : {std::pair{8, rows_8}, std::pair{4, rows_4}}) {
    // A negative height tells that the top row comes first in the file, so the same picture needs
    // its rows reversed.
    const Rows top_first(rows.rbegin(), rows.rend());
    const auto width = static_cast<std::int32_t>(rows[0].size());
    const auto height = static_cast<std::int32_t>(rows.size());
    expect_same_conversion(bmp_around(bits, width, -height, 0, pixel_array(bits, top_first)),
                           bmp_around(bits, width, height, 0, pixel_array(bits, rows)));
  }
}

TEST(Bmpconv, TopDownPictureMissingItsLastRowsHasTheBottomRowsMissing) {
  ScratchFolder folder;
  // Rows of 4 pixels from the top: 1 2 3 4, then 5 6 7 8; the bottom row is missing.
  Bytes bmp = bmp_around(8, 4, -3, 0, {1, 2, 3, 4, 5, 6, 7, 8});
  // The header promises three rows of 4 pixels, 12 bytes, but only 8 follow it.
  const converter_test::Expected converted = convert_with_bmpconv(folder, bmp);
  // The last 12 bytes of the picture file are its pixels, bottom row first. The missing row comes
  // out as 0xFF, and the two rows that were read follow in reversed order.
  const Bytes pixels(converted.file.end() - 12, converted.file.end());
  EXPECT_EQ(pixels, (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 5, 6, 7, 8, 1, 2, 3, 4}));
  // The report shows the height without its sign, 3 for the stored -3.
  EXPECT_NE(converted.report.find("         height:[0x3=3]\n"), std::string::npos);
}

}  // namespace
