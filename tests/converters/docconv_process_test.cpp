// docconv run as a program. The expected header and text come from a small model written here,
// not from the converter.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/converters/converter_process.h"
#include "tests/converters/text_cases.h"
#include "tests/converters/text_model.h"

namespace {

using converter_test::Bytes;
using converter_test::entries_in;
using converter_test::joined;
using converter_test::kLimitFileSize;
using converter_test::model_file;
using converter_test::model_pages;
using converter_test::read_bytes;
using converter_test::repeated;
using converter_test::run_of;
using converter_test::run_program;
using converter_test::ScratchFolder;
using converter_test::write_bytes;

using converter_test::kTextKey;
// The child changes to its scratch folder before this is executed, so the path must not depend on
// the current folder.
const std::string kProgram = DOCCONV_PATH;
// The header is 40 bytes: one count byte and two bytes for each page start. Nineteen starts take 1
// + 38 = 39 bytes, and a twentieth would need 41. Each 31 carriage returns begin another page, so
// the 589th, 19 * 31, would begin page 20, and 588 is the limit.
const std::string kTooManyPages =
    "\nYour file is too long: a scrambled text file holds at most 19 pages of 31 lines (588 "
    "carriage returns).\n";

// The report expected on standard output, compared byte for byte: the banner, the two names as
// given on the command line, then end, which tells success from failure. Files that cannot be
// opened are reported without these lines, so those tests do not use it.
std::string console(const std::string& from, const std::string& to, const std::string& end) {
  return "\nText file tranform programe,1994-1995.\nTransform [" + from + "] to [" + to +
         "]....\n" + end;
}

const std::string kSuccess = "\nTransformed successfully.\n";

using converter_test::TextCase;

class DocconvConvertsText : public testing::TestWithParam<TextCase> {};

TEST_P(DocconvConvertsText, HeaderAndScrambledTextMatchTheModel) {
  // The case is converted under plain relative names, so the report can be predicted exactly, and
  // the file is then compared as a whole with the one the model builds.
  ScratchFolder folder;
  write_bytes(folder / "in.txt", GetParam().text);
  const auto result = run_program(kProgram, {"in.txt", "out.doc"}, folder.path());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, console("in.txt", "out.doc", kSuccess));
  const auto starts = model_pages(GetParam().text);
  // Stops here if the model refuses the text, because the value is dereferenced below. The page
  // count written in the case then checks the model itself.
  ASSERT_TRUE(starts.has_value());
  ASSERT_EQ(starts->size(), GetParam().pages);
  const Bytes written = read_bytes(folder / "out.doc");
  // The text keeps its length when scrambled, so the file is larger by the 40 header bytes alone.
  EXPECT_EQ(written.size(), 40 + GetParam().text.size());
  // Compared inside EXPECT_TRUE, so that a mismatch does not print both files in full.
  EXPECT_TRUE(written == model_file(GetParam().text, *starts)) << "the file differs from the model";
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Texts, DocconvConvertsText, testing::ValuesIn(converter_test::kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Docconv, ThirtyOneLinesGiveTheDocumentedIndex) {
  ScratchFolder folder;
  // Each line is 4 bytes, so the text is 124 bytes and the file 40 + 124 = 164. The 31st carriage
  // return is at text offset 30 * 4 + 2 = 122, file offset 162, and page 2 starts right after it,
  // at 163.
  write_bytes(folder / "in.txt", repeated("ab\r\n", 31));
  run_program(kProgram, {"in.txt", "out.doc"}, folder.path());
  const Bytes written = read_bytes(folder / "out.doc");
  ASSERT_EQ(written.size(), 164u);
  // The count of pages, then the starts 40 and 163, low byte first.
  EXPECT_EQ(Bytes(written.begin(), written.begin() + 5), (Bytes{2, 40, 0, 163, 0}));
  // Page 2 holds one byte, the line feed that followed the last carriage return, here scrambled by
  // an exclusive or with the key.
  EXPECT_EQ(written[163], '\n' ^ kTextKey);
}

// A text that docconv must refuse, with the message that ends its report.
struct RefusedCase {
  const char* name;
  Bytes text;
  std::string message;
};

// GoogleTest prints a parameter through this function; without it a failure would print the bytes
// of the text, 700589 of them in one case.
void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class DocconvRefusesText : public testing::TestWithParam<RefusedCase> {};

TEST_P(DocconvRefusesText, KeepsAnyOldDestinationAndLeavesNoNewOne) {
  ScratchFolder folder;
  write_bytes(folder / "in.txt", GetParam().text);
  // The model has to refuse the text too, or the case would not test what its name says.
  ASSERT_FALSE(model_pages(GetParam().text).has_value());
  write_bytes(folder / "old.doc", {9, 8, 7});
  // The same refusal is tried with a destination that does not exist and with one that does, as
  // the two can fail differently: one by leaving a new file, the other by losing old content.
  for (const char* destination : {"new.doc", "old.doc"}) {
    const auto result = run_program(kProgram, {"in.txt", destination}, folder.path());
    // A refusal ends with status 0 like a success, so the message is what tells them apart.
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, console("in.txt", destination, GetParam().message));
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "new.doc"));
  EXPECT_EQ(read_bytes(folder / "old.doc"), (Bytes{9, 8, 7}));
  // The two entries are in.txt and old.doc.
  EXPECT_EQ(entries_in(folder.path()), 2u) << "a temporary file was left behind";
}

// The first text has one carriage return too many. In the second, the 589th comes after 700000
// other bytes, so its page start is both one too many and beyond offset 65535; the page count
// decides the message. In the third, the 31st carriage return ends at 40 + 65465 + 31 = 65536, one
// more than two bytes can hold, although the text has just two pages.
INSTANTIATE_TEST_SUITE_P(
    Texts, DocconvRefusesText,
    testing::Values(
        RefusedCase{"FiveHundredEightyNineCarriageReturns", repeated("z\r\n", 589), kTooManyPages},
        RefusedCase{"ManyPagesLongAfterTheHeaderReach",
                    joined(run_of('\r', 588), joined(run_of('w', 700000), run_of('\r', 1))),
                    kTooManyPages},
        RefusedCase{"PageStartAt65536", joined(run_of('a', 65495 - 30), run_of('\r', 31)),
                    "\nYour file is too long: page 2 would start at offset 65536, but a scrambled "
                    "text file holds page starts below offset 65536 only.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Docconv, WrongArgumentCountPrintsUsageOnly) {
  ScratchFolder folder;
  // No argument, one and three: the counts on both sides of the two that are needed.
  for (const auto& args : std::vector<std::vector<std::string>>{{}, {"a"}, {"a", "b", "c"}}) {
    const auto result = run_program(kProgram, args, folder.path());
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, "\nUsage:docconv <txt sourcefile> <destfile>.\n");
  }
}

TEST(Docconv, FileThatCannotBeOpenedGetsTheOneMessage) {
  ScratchFolder folder;
  // The source is good, so in the last three cases it is the destination that fails: its folder is
  // missing, it is a folder itself, or its name is empty.
  write_bytes(folder / "in.txt", {'a'});
  std::filesystem::create_directory(folder / "folder");
  for (const auto& args : std::vector<std::vector<std::string>>{{"missing.txt", "out.doc"},
                                                                {"in.txt", "no/such/dir/out.doc"},
                                                                {"in.txt", "folder"},
                                                                {"in.txt", ""}}) {
    const auto result = run_program(kProgram, args, folder.path());
    EXPECT_EQ(result.exit_status, 0);
    // The report consists of this message alone, because the opening fails before the banner is
    // printed.
    EXPECT_EQ(result.output, "\nSome errors:file can't open.\n");
  }
  // The run with the missing source must not have made its destination.
  EXPECT_FALSE(std::filesystem::exists(folder / "out.doc"));
}

TEST(Docconv, SameFileAsSourceAndDestinationIsRefusedKeepingTheSource) {
  ScratchFolder folder;
  const Bytes text = repeated("line\r\n", 40);
  write_bytes(folder / "in.txt", text);
  std::filesystem::create_symlink("in.txt", folder / "link.txt");
  std::filesystem::create_hard_link(folder / "in.txt", folder / "hard.txt");
  // Four names for one file: the same spelling, another spelling, a symbolic link and a hard link.
  // Comparing names would catch the first alone.
  for (const char* destination : {"in.txt", "./in.txt", "link.txt", "hard.txt"}) {
    const auto result = run_program(kProgram, {"in.txt", destination}, folder.path());
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.output, std::string("\nSome errors:[in.txt] and [") + destination +
                                 "] are the same file; the text would be lost.\n");
    // Checked after each run, since opening the destination for writing would already have emptied
    // the source.
    EXPECT_EQ(read_bytes(folder / "in.txt"), text);
  }
}

TEST(Docconv, ReplacedDestinationKeepsItsLinkAndMode) {
  ScratchFolder folder;
  const Bytes text = repeated("ab\r\n", 3);
  write_bytes(folder / "in.txt", text);
  write_bytes(folder / "target.doc", {1});
  // A mode that a newly made file would hardly get by default, so that a lost mode shows.
  std::filesystem::permissions(folder / "target.doc", std::filesystem::perms(0640));
  std::filesystem::create_symlink("target.doc", folder / "link.doc");
  const auto result = run_program(kProgram, {"in.txt", "link.doc"}, folder.path());
  EXPECT_EQ(result.output, console("in.txt", "link.doc", kSuccess));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.doc"));
  // Three carriage returns are fewer than 31, so there is one page, starting right after the
  // header at 40.
  EXPECT_EQ(read_bytes(folder / "target.doc"), model_file(text, {40}));
  struct stat status {};
  ASSERT_EQ(stat((folder / "target.doc").c_str(), &status), 0);
  // The mask leaves out the bits for the file type and keeps the permission bits with set-user,
  // set-group and sticky.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST(Docconv, FailedWriteOrReadIsReportedWithStatus1) {
  ScratchFolder folder;
  write_bytes(folder / "in.txt", repeated("ab\r\n", 100));
  // /dev/full can be opened, but writes to it fail for lack of space. The failure therefore comes
  // after the banner and ends with status 1, unlike a file that cannot be opened.
  auto result = run_program(kProgram, {"in.txt", "/dev/full"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output,
            console("in.txt", "/dev/full",
                    "\nSome errors:can't write [/dev/full]: No space left on device.\n"));

  // Linux lets a folder be opened for reading and fails at the first read, so this too is reported
  // after the banner.
  std::filesystem::create_directory(folder / "folder.txt");
  result = run_program(kProgram, {"folder.txt", "out.doc"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output, console("folder.txt", "out.doc",
                                   "\nSome errors:can't read [folder.txt]: Is a directory.\n"));
  EXPECT_FALSE(std::filesystem::exists(folder / "out.doc"));
}

// A file size limit makes a write to a regular file fail part-way, as a full disk would.
TEST(Docconv, WriteFailingPartWayKeepsTheOldDestination) {
  ScratchFolder folder;
  // Far larger than the limit, so some of the file is written before the failure. Without carriage
  // returns it is one page, so it is not refused for its length.
  write_bytes(folder / "in.txt", run_of('t', 300000));
  write_bytes(folder / "out.doc", {1, 2, 3});
  // The script ignores XFSZ, and an ignored signal stays ignored across exec. The write then fails
  // with an error docconv can report, instead of the signal ending it.
  const auto result =
      converter_test::run_script(kLimitFileSize, kProgram, {"in.txt", "out.doc"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.output,
            console("in.txt", "out.doc", "\nSome errors:can't write [out.doc]: File too large.\n"));
  EXPECT_EQ(read_bytes(folder / "out.doc"), (Bytes{1, 2, 3}));
  // The two entries are in.txt and out.doc.
  EXPECT_EQ(entries_in(folder.path()), 2u) << "a temporary file was left behind";
}

// In a folder the user may not write to, no temporary file can be made beside the destination,
// so a writable destination there is written in place, and only once the text is known to fit.
struct InPlaceCase {
  const char* name;
  // Either docconv itself or a shell with docconv among its arguments; the path is replaced by
  // that of the copy in both.
  std::string program;            // run unprivileged
  std::vector<std::string> args;  // in the locked folder
  int exit_status;
  std::string output;
  std::optional<Bytes> destination;  // nothing: the old content, kept
};

void PrintTo(const InPlaceCase& c, std::ostream* out) {
  *out << c.name;
}

// Forty carriage returns make two pages, so the index written in place has more than one entry.
const Bytes kInPlaceText = repeated("ab\r\n", 40);
const Bytes kOldContent{9, 8, 7};

class DocconvInFolderItCannotWrite : public testing::TestWithParam<InPlaceCase> {};

TEST_P(DocconvInFolderItCannotWrite, WritesInPlaceOnlyWhatCannotBeRefused) {
  ScratchFolder scratch;
  converter_test::LockedFolder folder(scratch);
  // All files are put in before lock(), after which a test not run as root could add no more.
  folder.put("in.txt", kInPlaceText);
  folder.put("long.txt", repeated("z\r\n", 589));
  folder.put("big.txt", run_of('t', 300000));
  folder.put("out.doc", kOldContent);
  folder.lock();
  struct stat before {};
  ASSERT_EQ(stat((folder / "out.doc").c_str(), &before), 0);
  // The folder is named through its "." entry because LockedFolder gives out paths of entries, not
  // its own.
  const auto run =
      converter_test::run_unprivileged(GetParam().program, GetParam().args, folder / ".", kProgram);
  // Must come before any use of the result, which is empty when no unprivileged run could be
  // arranged.
  if (!run.result) GTEST_SKIP() << run.skip_reason;
  const auto& result = run.result;
  EXPECT_EQ(result->exit_status, GetParam().exit_status);
  EXPECT_EQ(result->output, GetParam().output);
  // A case without a destination expects the old content; an empty Bytes value is different and
  // expects an emptied file.
  EXPECT_EQ(read_bytes(folder / "out.doc"), GetParam().destination.value_or(kOldContent));
  struct stat after {};
  ASSERT_EQ(stat((folder / "out.doc").c_str(), &after), 0);
  // A new file renamed over the old one would have another inode number, even with the right
  // content.
  EXPECT_EQ(after.st_ino, before.st_ino) << "the destination was replaced, not written in place";
  EXPECT_EQ(after.st_mode & 07777, 0666u);
}

// The refusals must leave the old content, since writing in place cannot be undone. When the write
// itself fails part-way, the old content is already gone, and an empty file is expected rather
// than the beginning of a scrambled one.
INSTANTIATE_TEST_SUITE_P(
    Runs, DocconvInFolderItCannotWrite,
    testing::Values(InPlaceCase{"TextIsConverted",
                                kProgram,
                                {"in.txt", "out.doc"},
                                0,
                                console("in.txt", "out.doc", kSuccess),
                                model_file(kInPlaceText, *model_pages(kInPlaceText))},
                    InPlaceCase{"RefusedTextKeepsTheOldFile",
                                kProgram,
                                {"long.txt", "out.doc"},
                                0,
                                console("long.txt", "out.doc", kTooManyPages),
                                std::nullopt},
                    // A device cannot be read twice, so its text cannot be checked before writing.
                    InPlaceCase{"SourceThatCannotBeReadTwiceIsRefused",
                                kProgram,
                                {"/dev/null", "out.doc"},
                                0,
                                "\nSome errors:file can't open.\n",
                                std::nullopt},
                    InPlaceCase{"WriteFailingPartWayEmptiesTheFile",
                                "/bin/sh",
                                {"-c", kLimitFileSize, kProgram, "big.txt", "out.doc"},
                                1,
                                console("big.txt", "out.doc",
                                        "\nSome errors:can't write [out.doc]: File too large.\n"),
                                Bytes{}}),
    [](const auto& info) { return std::string(info.param.name); });

// A link whose file does not exist yet gets that file made; the link itself stays.
TEST(Docconv, DanglingLinkGetsItsFileMadeAndStaysALink) {
  ScratchFolder folder;
  const Bytes text = repeated("ab\r\n", 3);
  write_bytes(folder / "in.txt", text);
  std::filesystem::create_directory(folder / "sub");
  // The text of a relative link is resolved from the folder the link is in, not from the current
  // one. So dl leads to missing.doc and sub/dl to sub/missing.doc, although both links hold the
  // same text.
  std::filesystem::create_symlink("missing.doc", folder / "dl");
  std::filesystem::create_symlink("missing.doc", folder / "sub/dl");  // read from sub/
  std::filesystem::create_symlink("sub/dl", folder / "chain");
  std::filesystem::create_symlink(folder / "absolute.doc", folder / "abs");
  const std::vector<std::pair<std::string, std::string>> links{
      {"dl", "missing.doc"}, {"sub/dl", "sub/missing.doc"}, {"abs", "absolute.doc"}};
  for (const auto& [link, made] : links) {
    const auto result = run_program(kProgram, {"in.txt", link}, folder.path());
    EXPECT_EQ(result.output, console("in.txt", link, kSuccess));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / link)) << link;
    EXPECT_EQ(read_bytes(folder / made), model_file(text, {40})) << link;
  }
  // Makes chain dangle again: it leads to sub/dl, which leads to the file removed here. Two links
  // must be followed to find the place for the new file, and both must still be links afterwards.
  std::filesystem::remove(folder / "sub/missing.doc");
  const auto result = run_program(kProgram, {"in.txt", "chain"}, folder.path());
  EXPECT_EQ(result.output, console("in.txt", "chain", kSuccess));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "chain"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "sub/dl"));
  EXPECT_EQ(read_bytes(folder / "sub/missing.doc"), model_file(text, {40}));
}

TEST(Docconv, LinkLoopCannotBeOpened) {
  ScratchFolder folder;
  write_bytes(folder / "in.txt", {'a'});
  // Each link names the other, so following them never reaches a file, and the system gives up
  // with an error.
  std::filesystem::create_symlink("loop2", folder / "loop1");
  std::filesystem::create_symlink("loop1", folder / "loop2");
  const auto result = run_program(kProgram, {"in.txt", "loop1"}, folder.path());
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, "\nSome errors:file can't open.\n");
  // The link must not have been replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "loop1"));
}

// Opening a named pipe waits for its other end; docconv refuses one at once instead.
TEST(Docconv, NamedPipeIsRefusedWithoutWaiting) {
  ScratchFolder folder;
  write_bytes(folder / "in.txt", {'a'});
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0666), 0);
  // The pipe is tried as source and as destination, because opening either end can wait.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"pipe", "out.doc"}, {"in.txt", "pipe"}}) {
    // Nobody opens the other end here, so a waiting docconv would hang without the limit.
    const auto result = converter_test::run_with_time_limit(kProgram, args, folder.path());
    EXPECT_EQ(result.exit_status, 0) << "124 means it waited";
    EXPECT_EQ(result.output, "\nSome errors:file can't open.\n");
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "out.doc"));
}

// Pages are counted by carriage returns, so a Unix text is one page: docconv says so on
// standard error, and writes the file as for any other text.
TEST(Docconv, TextOfLineFeedsAloneIsWarnedOfOnStandardError) {
  ScratchFolder folder;
  const std::string warning =
      "docconv: [in.txt] has line feeds but no carriage returns; pages are counted by carriage "
      "returns, so its index holds one page.\n";
  // Line feeds alone bring the warning. Line feeds with carriage returns, no line end at all and
  // an empty text do not.
  const std::vector<std::pair<Bytes, std::string>> texts{{repeated("unix line\n", 100), warning},
                                                         {repeated("dos line\r\n", 100), ""},
                                                         {repeated("no line end", 3), ""},
                                                         {{}, ""}};
  for (const auto& [text, errors] : texts) {
    write_bytes(folder / "in.txt", text);
    const auto result = run_program(kProgram, {"in.txt", "out.doc"}, folder.path());
    // The report on standard output is the same with and without the warning, which goes to
    // standard error alone.
    EXPECT_EQ(result.output, console("in.txt", "out.doc", kSuccess));
    EXPECT_EQ(result.errors, errors);
    // The hundred lines with carriage returns make four pages, 100 / 31 being 3 with a remainder;
    // the other texts make one.
    EXPECT_EQ(read_bytes(folder / "out.doc"), model_file(text, *model_pages(text)));
  }
}

}  // namespace
