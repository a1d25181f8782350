// Both converters under faults of their surroundings: closed standard streams, signals part-way,
// folders that refuse a rename or a new file, destination paths at the system's length limit,
// concurrent runs, a report that cannot be written. Expected files come from the models.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/converters/converter_process.h"
#include "tests/converters/picture_model.h"
#include "tests/converters/text_model.h"

namespace {

using converter_test::Bytes;
using converter_test::entries_in;
using converter_test::inode_of;
using converter_test::read_bytes;
using converter_test::RunningProgram;
using converter_test::ScratchFolder;
using converter_test::write_bytes;

// What the tests need to know of a converter, so that each test is written once and runs for both.
struct Converter {
  const char* name;
  std::string program;
  std::string success;  // the last line of a successful run
  // A source whose conversion is different for each seed; a large one (megabytes) takes long
  // enough that concurrent runs overlap.
  std::function<Bytes(int seed, bool large)> source;
  // Builds the file that a correct conversion of source gives, from the model rather than by
  // running the program.
  std::function<Bytes(const Bytes& source)> expected;
  // A source of gigabytes that takes long enough to convert to be interrupted.
  std::function<void(const std::filesystem::path&)> make_huge_source;
};

void PrintTo(const Converter& c, std::ostream* out) {
  *out << c.name;
}

Bytes picture_source(int seed, bool large) {
  // At 8 bits a pixel, the large picture has 4096 * 4096 bytes of pixels, 16 MiB, and the small
  // one 64 KiB.
  const std::uint32_t side = large ? 4096 : 256;
  Bytes bmp = converter_test::hand_made_bmp(8, side, side, SIZE_MAX);
  // Starts behind the header and colour table, so the picture stays readable while its pixels
  // depend on the seed. The sum wraps at 256.
  for (std::size_t i = 54 + 1024; i < bmp.size(); ++i)
    bmp[i] = static_cast<std::uint8_t>(bmp[i] + seed);
  return bmp;
}

// As many lines as the page index holds, then megabytes of text without carriage returns.
Bytes text_source(int seed, bool large) {
  Bytes text =
      converter_test::joined(converter_test::repeated("a line of text\r\n", 580),
                             converter_test::repeated("more text\n", large ? 1600000 : 10000));
  // Some carriage returns are overwritten too: they are at offsets 16k + 14, which 7 divides when
  // it divides k, so 83 of 580 go. The 497 left make 17 pages, below the limit of 19. The letter
  // put in is no carriage return, so the count cannot rise.
  for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<std::uint8_t>('a' + seed);
  return text;
}

void make_huge_picture(const std::filesystem::path& file) {
  // Only the header: all 4 GiB of pixel bytes are missing bytes, written as 0xFF.
  write_bytes(file, converter_test::hand_made_bmp(8, 65535, 65535, 54 + 1024));
}

void make_huge_text(const std::filesystem::path& file) {
  // resize_file needs a file that exists.
  write_bytes(file, {});
  // The bytes read back are zeros, with no carriage return among them, so the text is one page and
  // is not refused however long it is. The wide type is needed because 4 << 30 does not fit an
  // int.
  std::filesystem::resize_file(file, std::uintmax_t{4} << 30);  // sparse: no disk used
}

const Converter kBmpconv{"Bmpconv",
                         BMPCONV_PATH,
                         "\nTransformed successfully.\n",
                         picture_source,
                         [](const Bytes& bmp) { return converter_test::model(bmp, "", "").file; },
                         make_huge_picture};
const Converter kDocconv{"Docconv",
                         DOCCONV_PATH,
                         "\nTransformed successfully.\n",
                         text_source,
                         [](const Bytes& text) {
                           // The dereference needs a text the model accepts, which those of
                           // text_source are.
                           return converter_test::model_file(text,
                                                             *converter_test::model_pages(text));
                         },
                         make_huge_text};

class ConverterUnderFaults : public testing::TestWithParam<Converter> {
 protected:
  const Converter& converter() const { return GetParam(); }
  // Compares just the end of the report, as the lines before it contain names. The length is
  // checked first, because the subtraction would wrap around for a shorter output.
  bool ends_in_success(const converter_test::ProcessResult& result) const {
    const std::string& out = result.output;
    return out.size() >= converter().success.size() &&
           out.compare(out.size() - converter().success.size(), std::string::npos,
                       converter().success) == 0;
  }
};

TEST_P(ConverterUnderFaults, ClosedStandardStreamsNeverReceiveTheDestination) {
  ScratchFolder folder;
  const Bytes source = converter().source(1, false);
  write_bytes(folder / "in", source);
  // A source name long enough that the report's first line fills the output buffer, so that the
  // report is written while the destination is open.
  std::string long_name;
  while (long_name.size() < 4000) long_name += "./";
  long_name += "in";
  // A newly opened file gets the lowest free descriptor. With 0, 1 or 2 closed, the destination
  // could become standard output or standard error, and the report would be written into it.
  for (const char* closing : {"0<&- 1>&-", "0<&- 1>&- 2>&-", "1>&- 2>&-"}) {
    // Removed so that a file from the round before cannot pass for this one's.
    std::filesystem::remove(folder / "out");
    const auto result =
        converter_test::run_script(std::string("exec \"$0\" \"$@\" ") + closing,
                                   converter().program, {long_name, "out"}, folder.path());
    // A closed standard output does not count as a failure, unlike one that is open but cannot be
    // written.
    EXPECT_EQ(result.exit_status, 0) << closing;
    EXPECT_TRUE(read_bytes(folder / "out") == converter().expected(source)) << closing;
  }
}

// Waits until a temporary file beside out has bytes in it, so a signal lands part-way.
bool temporary_file_grows(const std::filesystem::path& folder) {
  // Limits the wait, so that a converter which makes no temporary file fails the test instead of
  // hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::error_code ignored;
      // The temporary file has the destination's name with a dot before and after it, then more
      // characters; in and out themselves do not match.
      if (entry.path().filename().string().rfind(".out.", 0) == 0 &&
          std::filesystem::file_size(entry.path(), ignored) > 0) {
        return true;
      }
    }
    // Short, so that the signal comes early in the conversion.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST_P(ConverterUnderFaults, SignalPartWayRemovesTheTemporaryFileAndKeepsTheOldDestination) {
  ScratchFolder folder;
  converter().make_huge_source(folder / "in");
  // Old content that must survive all the rounds, as none of them finishes its conversion.
  write_bytes(folder / "out", {1, 2, 3});
  // Signals whose default action ends a process, so that the result can show which one did.
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM}) {
    // No core file for SIGQUIT: it would be one more entry in the folder.
    RunningProgram run("/bin/sh",
                       {"-c", "ulimit -c 0; exec \"$0\" \"$@\"", converter().program, "in", "out"},
                       folder.path());
    ASSERT_TRUE(temporary_file_grows(folder.path())) << "no temporary file appeared";
    // The shell has replaced itself by exec, so this process id is the converter's and the signal
    // does not stop at a shell.
    ASSERT_EQ(kill(run.pid(), signal_number), 0);
    const auto result = run.wait();
    EXPECT_EQ(result.signal, signal_number) << "it should end by the signal, as uncaught";
    // The two entries are in and out.
    EXPECT_EQ(entries_in(folder.path()), 2u)
        << "temporary file left by " << strsignal(signal_number);
    EXPECT_EQ(read_bytes(folder / "out"), (Bytes{1, 2, 3}));
  }
}

TEST_P(ConverterUnderFaults, StickyFolderThatRefusesTheRenameGetsTheDestinationWrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own a file that another user may write";
  ScratchFolder scratch;
  const auto sticky = scratch / "sticky";
  std::filesystem::create_directory(sticky);
  // In a sticky folder anyone may make files, but only the owner of a file, the owner of the
  // folder or root may replace it. The unprivileged run can thus make its temporary file and is
  // refused at the rename over root's out.
  std::filesystem::permissions(sticky, std::filesystem::perms(01777));
  const Bytes source = converter().source(2, false);
  write_bytes(sticky / "in", source);
  write_bytes(sticky / "out", {9, 8, 7});
  // Lets the other user write to the file itself, which is the way left once the rename is
  // refused.
  std::filesystem::permissions(sticky / "out", std::filesystem::perms(0666));
  // Taken before the run, because a replaced file would differ by its inode number alone.
  const ino_t before = inode_of(sticky / "out");
  const auto run = converter_test::run_unprivileged(converter().program, {"in", "out"}, sticky,
                                                    converter().program);
  if (!run.result) GTEST_SKIP() << run.skip_reason;
  const auto& result = run.result;
  EXPECT_EQ(result->exit_status, 0) << result->output << result->errors;
  EXPECT_TRUE(ends_in_success(*result)) << result->output;
  EXPECT_TRUE(read_bytes(sticky / "out") == converter().expected(source));
  EXPECT_EQ(inode_of(sticky / "out"), before) << "written in place, the file stays the same";
  EXPECT_EQ(entries_in(sticky), 2u) << "a temporary file was left behind";
}

// A relative path of exactly length characters, in folders made for it.
std::string path_of_length(const std::filesystem::path& base, std::size_t length) {
  std::string path;
  // A single name may have at most 255 characters, so the path is built from folders of 201
  // characters with their slash. For a length of 4087, 19 folders leave 268, still too many; 20
  // make 4020 and leave 67 for the file name.
  while (length - path.size() > 255) {
    path += std::string(200, 'd') + "/";
    // Made one level at a time, each parent before its child. Folders left by an earlier length
    // are no error.
    std::filesystem::create_directory(base / path);
  }
  return path + std::string(length - path.size(), 'f');
}

// The bytes of a file named relative to folder, by a path too long to be made absolute.
Bytes read_relative(const std::filesystem::path& folder, const std::string& path) {
  // The folder's own path and the relative one together would exceed the system's limit, so the
  // file is opened relative to a descriptor of the folder.
  const int folder_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  const int fd = openat(folder_fd, path.c_str(), O_RDONLY);
  close(folder_fd);
  if (fd < 0) return {};
  Bytes bytes;
  std::uint8_t block[65536];
  // Ends at the end of the file, and on a read error as well.
  for (ssize_t got; (got = read(fd, block, sizeof block)) > 0;)
    bytes.insert(bytes.end(), block, block + got);
  close(fd);
  return bytes;
}

TEST_P(ConverterUnderFaults, DestinationPathAtTheLengthLimitIsWritten) {
  ScratchFolder folder;
  const Bytes source = converter().source(3, false);
  write_bytes(folder / "in", source);
  // The longest path the system takes is 4095 characters and a final null. A temporary file beside
  // the destination has a longer name, so its full path no longer fits there.
  for (std::size_t length : {4087, 4088, 4095}) {
    const std::string destination = path_of_length(folder.path(), length);
    const auto result =
        converter_test::run_program(converter().program, {"in", destination}, folder.path());
    EXPECT_EQ(result.exit_status, 0) << length;
    EXPECT_TRUE(ends_in_success(result)) << length << result.output;
    EXPECT_TRUE(read_relative(folder.path(), destination) == converter().expected(source))
        << length;
    const std::string name = std::filesystem::path(destination).filename();
    // Without the file name the path is about 4019 characters longer than the scratch folder's,
    // still short enough to be opened directly.
    const std::filesystem::path parent = folder / std::filesystem::path(destination).parent_path();
    const int parent_fd = open(parent.c_str(), O_RDONLY | O_DIRECTORY);
    // Removing the destination leaves the folder empty unless something else was left there, and
    // clears it for the next length.
    EXPECT_EQ(unlinkat(parent_fd, name.c_str(), 0), 0) << length;
    close(parent_fd);
    EXPECT_EQ(entries_in(parent), 0u) << "a temporary file was left behind";
  }
}

TEST_P(ConverterUnderFaults, ConcurrentRunsWritingInPlaceNeverMix) {
  ScratchFolder scratch;
  converter_test::LockedFolder folder(scratch);
  // The two sources differ by their seed, so their outputs can be told apart, and they are large
  // enough for the runs to overlap.
  const Bytes first = converter().source(4, true);
  const Bytes second = converter().source(5, true);
  folder.put("first", first);
  folder.put("second", second);
  folder.put("out", {1});
  folder.lock();
  const converter_test::UnprivilegedCommand one(converter().program, {"first", "out"}, folder / ".",
                                                converter().program);
  const converter_test::UnprivilegedCommand other(converter().program, {"second", "out"},
                                                  folder / ".", converter().program);
  // Both commands are arranged under the same conditions, so the reason of one stands for both.
  if (!one.skip_reason().empty()) GTEST_SKIP() << one.skip_reason();
  const Bytes expected_first = converter().expected(first);
  const Bytes expected_second = converter().expected(second);
  // Whether the runs overlap depends on timing, so they are repeated.
  for (int round = 0; round < 4; ++round) {
    // Both are started before either is waited for; with run_program the second would begin after
    // the first had ended.
    RunningProgram a(one.program(), one.args(), folder / ".");
    RunningProgram b(other.program(), other.args(), folder / ".");
    EXPECT_EQ(a.wait().exit_status, 0);
    EXPECT_EQ(b.wait().exit_status, 0);
    const Bytes written = read_bytes(folder / "out");
    // Either run may be the last to write, so both results are right. A file with parts of both,
    // or with the tail of one behind the other, equals neither.
    EXPECT_TRUE(written == expected_first || written == expected_second)
        << "round " << round << ": the file is no single run's output";
  }
}

TEST_P(ConverterUnderFaults, ReportThatCannotBeWrittenEndsWithStatus1) {
  ScratchFolder folder;
  const Bytes source = converter().source(6, false);
  write_bytes(folder / "in", source);
  // The redirection is done by the shell: /dev/full opens without complaint, and the converter
  // meets the error when its report is written out.
  const auto result = converter_test::run_script("exec \"$0\" \"$@\" > /dev/full",
                                                 converter().program, {"in", "out"}, folder.path());
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_NE(result.errors.find("can't write the report: No space left on device"),
            std::string::npos)
      << result.errors;
  // The report's failure must not cost the user the converted file, which is complete all the
  // same.
  EXPECT_TRUE(read_bytes(folder / "out") == converter().expected(source));
}

TEST_P(ConverterUnderFaults, FileThatCannotBeOpenedIsNamedWithTheReasonOnStandardError) {
  ScratchFolder folder;
  write_bytes(folder / "in", converter().source(7, false));
  // Messages begin with the program's file name without its folders, so it is taken from the path.
  const std::string program_name = std::filesystem::path(converter().program).filename();
  auto result = converter_test::run_program(converter().program, {"missing", "out"}, folder.path());
  EXPECT_EQ(result.errors, program_name + ": can't open [missing]: No such file or directory\n");
  // The source can be opened here, so the name in the message must be the destination's.
  result = converter_test::run_program(converter().program, {"in", "none/out"}, folder.path());
  EXPECT_EQ(result.errors, program_name + ": can't open [none/out]: No such file or directory\n");
}

// Runs each test above once for each converter, with its name at the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Converters, ConverterUnderFaults, testing::Values(kBmpconv, kDocconv),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
