// bmpconv run as a program on BMP files from ImageMagick and on hand-made edge files. The
// expected report and file come from a small model written here, not from the converter.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/converters/converter_process.h"
#include "tests/converters/picture_cases.h"
#include "tests/converters/picture_model.h"

namespace {

using converter_test::Bytes;
using converter_test::entries_in;
using converter_test::Expected;
using converter_test::field;
using converter_test::hand_made_bmp;
using converter_test::kLimitFileSize;
using converter_test::model;
using converter_test::put;
using converter_test::read_bytes;
using converter_test::run_program;
using converter_test::ScratchFolder;
using converter_test::write_bytes;

const std::string kProgram = BMPCONV_PATH;

// The names given to the model must be the ones on the command line, because the report quotes
// them. Sizes are compared first, so a file of the wrong length fails with two numbers; the
// contents are compared inside EXPECT_TRUE, since EXPECT_EQ on two unequal vectors would print
// their bytes. None of the checks ends the function, so a wrong report does not hide a wrong file.
void expect_conversion(const ScratchFolder& folder, const Bytes& bmp) {
  write_bytes(folder / "in.bmp", bmp);
  const Expected expected = model(bmp, "in.bmp", "out.pic");
  const auto result = run_program(kProgram, {"in.bmp", "out.pic"}, folder.path());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, expected.report);
  const Bytes written = read_bytes(folder / "out.pic");
  EXPECT_EQ(written.size(), expected.file.size());
  EXPECT_TRUE(written == expected.file) << "the picture file differs from the model";
}

using converter_test::MagickCase;

class BmpconvOnImageMagickFiles : public testing::TestWithParam<MagickCase> {};

TEST_P(BmpconvOnImageMagickFiles, ReportsAndWritesThePictureExactly) {
  // The shell's "command -v" ends with a nonzero status when convert is not on the PATH, and
  // GTEST_SKIP then leaves the test before the folder is made.
  if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
  ScratchFolder folder;
  const std::string command =
      converter_test::magick_command(GetParam(), "-compress none", (folder / "in.bmp").string());
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Bytes bmp = read_bytes(folder / "in.bmp");
  // 54 is the 14-byte file header plus a 40-byte information header. The checks below index as far
  // as offset 33, so a shorter file has to stop the test here.
  ASSERT_GE(bmp.size(), 54u);
  // Offset 14 holds the information header's own size, which settles where the other fields lie.
  // An ImageMagick that picks another header form fails here, instead of quietly testing a
  // different case than the parameter names.
  ASSERT_EQ(field(bmp, 14, 4), GetParam().info_header_size) << "another form: " << command;
  const bool core = GetParam().info_header_size == 12;
  // The 12-byte core header has 16-bit width and height, which brings the bit count forward to
  // offset 24; behind the 40-byte header it is at 28.
  ASSERT_EQ(bmp[core ? 24 : 28], GetParam().bits) << "another depth: " << command;
  // A core header ends at offset 26 and has no compression field. Offset 30 is already inside its
  // colour table there, so the check would read colours.
  if (!core) {
    ASSERT_EQ(field(bmp, 30, 4), 0u) << "ImageMagick compressed the pixels";
  }
  expect_conversion(folder, bmp);
}

// The case names become part of the test names, so googletest needs them unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, BmpconvOnImageMagickFiles,
                         testing::ValuesIn(converter_test::kMagickPictures),
                         [](const auto& info) { return std::string(info.param.name); });

using converter_test::HandMadeCase;

class BmpconvOnHandMadeFiles : public testing::TestWithParam<HandMadeCase> {};

TEST_P(BmpconvOnHandMadeFiles, FollowsTheModel) {
  ScratchFolder folder;
  const HandMadeCase& c = GetParam();
  expect_conversion(folder, converter_test::bmp_of(c));
}

INSTANTIATE_TEST_SUITE_P(EdgeFiles, BmpconvOnHandMadeFiles,
                         testing::ValuesIn(converter_test::kHandMadePictures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bmpconv, PixelDataOffsetUsesAll32Bits) {
  ScratchFolder folder;
  Bytes bmp = hand_made_bmp(8, 8, 2, SIZE_MAX);
  // This offset lies far past the end of the small file, and taken as a signed 32-bit number it
  // would be -16. The report and the picture must both match the model's reading of it.
  put(bmp, 10, 0xFFFFFFF0u, 4);
  expect_conversion(folder, bmp);
}

TEST(Bmpconv, LargestPictureStreamsInBoundedMemory) {
  ScratchFolder folder;
  // Only the header: every one of the 65535 x 65535 pixel bytes is a missing byte.
  write_bytes(folder / "in.bmp", hand_made_bmp(8, 65535, 65535, 54 + 1024));
  // Writing to /dev/null lets the whole picture be produced without about 4 GiB landing on the
  // disk.
  const auto result = run_program(kProgram, {"in.bmp", "/dev/null"}, folder.path());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_NE(result.output.find("          width:[0xffff=65535]\n"), std::string::npos);
  // 65535 x 65535 = 4294836225, which fits in 32 unsigned bits but not in 32 signed ones. Divided
  // by 1024 it is 4194176 with 1 left over, hence 4194176k. The padding that would round a stored
  // row up to 65536 bytes is not counted.
  EXPECT_NE(result.output.find("  pic data size:[4294836225=4194176k]\n"), std::string::npos);
  EXPECT_NE(result.output.find("\nTransformed successfully.\n"), std::string::npos);
#if !defined(__SANITIZE_ADDRESS__)
  // 16 MiB is a small fraction of the picture, so a converter that held all the pixels would fail.
  // AddressSanitizer needs much memory of its own, so the limit is not checked in such a build.
  EXPECT_LT(result.peak_memory_kib, 16 * 1024);
#endif
}

TEST(Bmpconv, SourceTooShortForTheHeaderFieldsIsRefusedWritingNothing) {
  ScratchFolder folder;
  write_bytes(folder / "old.pic", {1, 2, 3});
  // A file of 10 bytes ends just before the pixel data offset, and one of 28 bytes just before the
  // bit count, whose first byte is at offset 28.
  for (std::size_t length : {0, 10, 28}) {
    write_bytes(folder / "in.bmp", hand_made_bmp(8, 4, 4, length));
    // A new name shows that no file is made, an existing one that its old bytes are not cut off.
    for (const char* destination : {"new.pic", "old.pic"}) {
      const auto result = run_program(kProgram, {"in.bmp", destination}, folder.path());
      EXPECT_EQ(result.exit_status, 0);
      EXPECT_EQ(result.output,
                "\nYour file is too short for a bmp file: it ends before the header fields at "
                "offsets 10 to 28.\n");
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "new.pic"));
    EXPECT_EQ(read_bytes(folder / "old.pic"), (Bytes{1, 2, 3}));
  }
}

TEST(Bmpconv, WrongArgumentCountPrintsUsageOnly) {
  ScratchFolder folder;
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {"a"}, {"a", "b", "c"}}) {
    const auto result = run_program(kProgram, args, folder.path());
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, "\nUsage:bmpconv <bmp sourcefile> <destfile>.\n");
  }
}

TEST(Bmpconv, FileThatCannotBeOpenedNamesBothWithoutLineEnd) {
  ScratchFolder folder;
  write_bytes(folder / "in.bmp", hand_made_bmp(8, 4, 4, SIZE_MAX));
  // With the source missing, the destination must not be created either, so the order in which the
  // two are opened matters.
  auto result = run_program(kProgram, {"missing.bmp", "out.pic"}, folder.path());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, "\nSome errors:file can't open.\n[missing.bmp] or [out.pic]");
  EXPECT_FALSE(std::filesystem::exists(folder / "out.pic"));

  result = run_program(kProgram, {"in.bmp", "no/such/dir/out.pic"}, folder.path());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, "\nSome errors:file can't open.\n[in.bmp] or [no/such/dir/out.pic]");
}

TEST(Bmpconv, SameFileAsSourceAndDestinationIsRefusedKeepingTheSource) {
  ScratchFolder folder;
  const Bytes bmp = hand_made_bmp(8, 4, 4, SIZE_MAX);
  write_bytes(folder / "in.bmp", bmp);
  std::filesystem::create_symlink("in.bmp", folder / "link.bmp");
  std::filesystem::create_hard_link(folder / "in.bmp", folder / "hard.bmp");
  // Comparing the names as text would catch just the first of these. Resolving links and dots
  // would still miss hard.bmp, a second name for the same inode, so the files themselves have to
  // be compared.
  for (const char* destination : {"in.bmp", "./in.bmp", "link.bmp", "hard.bmp"}) {
    const auto result = run_program(kProgram, {"in.bmp", destination}, folder.path());
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, std::string("\nSome errors:[in.bmp] and [") + destination +
                                 "] are the same file; the picture would be destroyed before "
                                 "it is read.\n");
    EXPECT_EQ(read_bytes(folder / "in.bmp"), bmp);
  }
}

TEST(Bmpconv, FailedWriteOrReadIsReportedWithStatus1) {
  ScratchFolder folder;
  write_bytes(folder / "in.bmp", hand_made_bmp(8, 64, 64, SIZE_MAX));
  // On Linux, /dev/full opens normally and fails writes with "No space left on device", so the
  // error arrives after the opening has succeeded.
  auto result = run_program(kProgram, {"in.bmp", "/dev/full"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_NE(result.output.find("\nSome errors:can't write [/dev/full]: No space left on device.\n"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("successfully"), std::string::npos);

  std::filesystem::create_directory(folder / "folder.bmp");
  // A folder can be opened for reading on Linux, and it is the read that fails. That is why this
  // ends with status 1 and a read error, not with the "can't open" message and status 0.
  result = run_program(kProgram, {"folder.bmp", "out.pic"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output, "\nSome errors:can't read [folder.bmp]: Is a directory.\n");
}

// A file size limit makes a write to a regular file fail part-way, as a full disk would.
TEST(Bmpconv, WriteFailingPartWayKeepsTheOldDestination) {
  ScratchFolder folder;
  write_bytes(folder / "in.bmp", hand_made_bmp(8, 1024, 512, SIZE_MAX));
  write_bytes(folder / "out.pic", {1, 2, 3});
  const auto result =
      converter_test::run_script(kLimitFileSize, kProgram, {"in.bmp", "out.pic"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_NE(result.output.find("\nSome errors:can't write [out.pic]: File too large.\n"),
            std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("successfully"), std::string::npos);
  // The old bytes can survive a failure part-way only if they stay untouched until the new picture
  // is complete.
  EXPECT_EQ(read_bytes(folder / "out.pic"), (Bytes{1, 2, 3}));
  // The two entries are in.bmp and out.pic.
  EXPECT_EQ(entries_in(folder.path()), 2u) << "a temporary file was left behind";
}

TEST(Bmpconv, ReplacedDestinationKeepsItsLinkAndMode) {
  ScratchFolder folder;
  const Bytes bmp = hand_made_bmp(4, 8, 2, SIZE_MAX);
  write_bytes(folder / "in.bmp", bmp);
  write_bytes(folder / "target.pic", {1});
  // 0640 differs from the 0644 a new file commonly gets, so a replacement that did not take over
  // the old mode would show.
  std::filesystem::permissions(folder / "target.pic", std::filesystem::perms(0640));
  std::filesystem::create_symlink("target.pic", folder / "link.pic");
  const auto result = run_program(kProgram, {"in.bmp", "link.pic"}, folder.path());
  // The report quotes the link's name as given, although the bytes go to target.pic.
  EXPECT_EQ(result.output, model(bmp, "in.bmp", "link.pic").report);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.pic"));
  EXPECT_EQ(read_bytes(folder / "target.pic"), model(bmp, "in.bmp", "link.pic").file);
  struct stat status {};
  ASSERT_EQ(stat((folder / "target.pic").c_str(), &status), 0);
  // The mask drops the file type bits from st_mode and keeps the permission, set-id and sticky
  // bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(entries_in(folder.path()), 3u) << "a temporary file was left behind";
}

// In a folder the user may not write to, no temporary file can be made beside the destination,
// so a writable destination there is written in place.
struct InPlaceCase {
  const char* name;
  std::string program;            // run unprivileged
  std::vector<std::string> args;  // in the locked folder
  int exit_status;
  // What out.pic must hold after the run; it starts as the bytes 9 8 7.
  Bytes destination;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InPlaceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const InPlaceCase& c, std::ostream* out) {
  *out << c.name;
}

// Both the folder's files and the expected results below are made from these two constants, so the
// model judges the same bytes the program reads.
const Bytes kInPlacePicture = hand_made_bmp(8, 16, 4, SIZE_MAX);
const Bytes kTrueColourPicture = hand_made_bmp(24, 4, 4, SIZE_MAX);

class BmpconvInFolderItCannotWrite : public testing::TestWithParam<InPlaceCase> {};

TEST_P(BmpconvInFolderItCannotWrite, WritesTheDestinationInPlace) {
  ScratchFolder scratch;
  converter_test::LockedFolder folder(scratch);
  folder.put("in.bmp", kInPlacePicture);
  folder.put("true.bmp", kTrueColourPicture);
  folder.put("big.bmp", hand_made_bmp(8, 1024, 512, SIZE_MAX));
  folder.put("out.pic", {9, 8, 7});
  // The files are put in place before the lock, which the run must find already in force.
  folder.lock();
  struct stat before {};
  ASSERT_EQ(stat((folder / "out.pic").c_str(), &before), 0);
  const auto run =
      converter_test::run_unprivileged(GetParam().program, GetParam().args, folder / ".", kProgram);
  // The run may be impossible on this machine; the result is then empty and must not be
  // dereferenced.
  if (!run.result) GTEST_SKIP() << run.skip_reason;
  const auto& result = run.result;
  EXPECT_EQ(result->exit_status, GetParam().exit_status) << result->output;
  EXPECT_TRUE(read_bytes(folder / "out.pic") == GetParam().destination)
      << "the picture file differs from the model";
  struct stat after {};
  ASSERT_EQ(stat((folder / "out.pic").c_str(), &after), 0);
  // A temporary file renamed over out.pic would bring its own inode number, while writing in place
  // keeps the old one.
  EXPECT_EQ(after.st_ino, before.st_ino) << "the destination was replaced, not written in place";
}

// In the last case "sh -c" takes the word after the script as $0 and the rest as $1 and $2, so the
// script receives the converter, big.bmp and out.pic in that order. Writing in place has already
// destroyed the old bytes when the limit strikes, so the expected file is empty: neither 9 8 7 nor
// a part of a picture.
INSTANTIATE_TEST_SUITE_P(
    Runs, BmpconvInFolderItCannotWrite,
    testing::Values(InPlaceCase{"PictureIsConverted",
                                kProgram,
                                {"in.bmp", "out.pic"},
                                0,
                                model(kInPlacePicture, "in.bmp", "out.pic").file},
                    InPlaceCase{"RefusedColourDepthLeavesOneByte",
                                kProgram,
                                {"true.bmp", "out.pic"},
                                0,
                                model(kTrueColourPicture, "true.bmp", "out.pic").file},
                    InPlaceCase{"WriteFailingPartWayEmptiesTheFile",
                                "/bin/sh",
                                {"-c", kLimitFileSize, kProgram, "big.bmp", "out.pic"},
                                1,
                                Bytes{}}),
    [](const auto& info) { return std::string(info.param.name); });

// A link whose file does not exist yet gets that file made; the link itself stays.
TEST(Bmpconv, DanglingLinkGetsItsFileMadeAndStaysALink) {
  ScratchFolder folder;
  const Bytes bmp = hand_made_bmp(4, 8, 2, SIZE_MAX);
  write_bytes(folder / "in.bmp", bmp);
  std::filesystem::create_directory(folder / "sub");
  // A relative link is resolved from the folder that holds it, so chain leads to sub/dl and that
  // to sub/missing.pic. Resolving it from the working folder would make missing.pic beside in.bmp.
  std::filesystem::create_symlink("missing.pic", folder / "sub/dl");  // read from sub/
  std::filesystem::create_symlink("sub/dl", folder / "chain");
  const auto result = run_program(kProgram, {"in.bmp", "chain"}, folder.path());
  EXPECT_EQ(result.output, model(bmp, "in.bmp", "chain").report);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "chain"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "sub/dl"));
  EXPECT_EQ(read_bytes(folder / "sub/missing.pic"), model(bmp, "in.bmp", "chain").file);
}

// Opening a named pipe waits for its other end; bmpconv refuses one at once instead.
TEST(Bmpconv, NamedPipeIsRefusedWithoutWaiting) {
  ScratchFolder folder;
  write_bytes(folder / "in.bmp", hand_made_bmp(8, 4, 4, SIZE_MAX));
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0666), 0);
  // The pipe is tried in each role: opening it to read would wait for a writer, opening it to
  // write for a reader, and the test provides neither. The time limit turns such a wait into a
  // failure instead of a hanging test.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"pipe", "out.pic"}, {"in.bmp", "pipe"}}) {
    const auto result = converter_test::run_with_time_limit(kProgram, args, folder.path());
    EXPECT_EQ(result.exit_status, 0) << "124 means it waited";
    EXPECT_EQ(result.output,
              "\nSome errors:file can't open.\n[" + args[0] + "] or [" + args[1] + "]");
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "out.pic"));
}

}  // namespace
