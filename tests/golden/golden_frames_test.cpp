// The recorder's frames of modes 0 and 2 against the golden frames in this folder, by palette
// index and palette. On a difference the recorder names the frames, writes each with a diff
// picture into a temporary folder, and prints the command that refreshes the goldens. Then
// brix-record itself, run as a program: checking and refreshing goldens, and the same files
// whatever the number of threads.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/snapshot/png_snapshot.h"
#include "tests/support/temp_folder.h"
#include "tools/recorder/frame_diff.h"

// POSIX leaves this declaration to the program. run passes it on, so the child gets the test's own
// environment.
extern char** environ;

namespace {

struct ProcessResult {
  // An exit code, or 128 plus the signal number. It stays -1, with no output, when the temporary
  // file, the start or the wait fails, so none of these can pass for success.
  int status = -1;
  std::string output;  // standard output and standard error
};

// Starts the program named by words[0], waits for it and collects what it printed. The path must
// be complete enough to open, as posix_spawn does not search PATH. argv points into words, which
// therefore must not change before the spawn.
ProcessResult run(std::vector<std::string> words) {
  ProcessResult result;
  // A file rather than a pipe: the child can print any amount while the parent sits in waitpid,
  // where a full pipe would leave both waiting for ever.
  std::unique_ptr<FILE, int (*)(FILE*)> output(std::tmpfile(), &std::fclose);
  if (!output) return result;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Both descriptors are copies of one open file and share its position, so errors and normal
  // output follow each other instead of overwriting.
  posix_spawn_file_actions_adddup2(&actions, fileno(output.get()), 1);
  posix_spawn_file_actions_adddup2(&actions, fileno(output.get()), 2);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return result;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return result;
  // A child killed by signal 6 gives 134, which no test here takes for the 0 or 1 it expects.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // The child moved the shared file position to the end of its output; without going back the loop
  // would read nothing.
  std::rewind(output.get());
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, output.get())) > 0)
    result.output.append(buffer, n);
  return result;
}

TEST(GoldenFrames, ModesZeroAndTwoMatchFrameByFrame) {
  const ProcessResult r =
      run({BRIX_RECORD_EXE, "--modes", "0,2", "--check-goldens", BRIX_GOLDEN_DIR});
  EXPECT_EQ(r.status, 0) << r.output;
}

namespace fs = std::filesystem;
using brix::test::TempFolder;

ProcessResult record(std::vector<std::string> options) {
  options.insert(options.begin(), BRIX_RECORD_EXE);
  return run(std::move(options));
}

// Every file of a folder and its bytes.
std::map<std::string, std::string> files_in(const fs::path& folder) {
  // The map orders by name, since a directory is listed in no fixed order; two folders can then be
  // compared directly.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

TEST(RecorderRuns, FramesAndSheetsAreTheSameBytesWhateverTheNumberOfThreads) {
  const TempFolder one("brix-record-jobs"), many("brix-record-jobs");
  ASSERT_EQ(record({"--modes", "0", "--jobs", "0", "--out", one.path()}).status, 0);
  ASSERT_EQ(record({"--modes", "0", "--jobs", "5", "--out", many.path()}).status, 0);
  const auto in_one = files_in(one.path());
  EXPECT_EQ(in_one.size(), 34u) << "33 frames and the contact sheet";
  EXPECT_EQ(in_one.count("contact-mode0.png"), 1u);
  // EXPECT_EQ would print both maps on a difference, PNG bytes and all.
  EXPECT_TRUE(in_one == files_in(many.path()));
}

// The goldens of mode 0 made afresh, then broken in the three ways a change shows: a pixel of
// a frame, a frame the goldens lack, a golden frame no longer recorded.
TEST(RecorderRuns, ChecksAndRefreshesGoldensFrameByFrame) {
  const TempFolder goldens("brix-record-goldens"), out("brix-record-out");
  const std::string dir = goldens.path().string();
  ProcessResult r = record({"--modes", "0", "--update-goldens", dir});
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("mode 0: 0 changed, 33 new, 0 removed, 0 unchanged"), std::string::npos)
      << r.output;
  ASSERT_EQ(record({"--modes", "0", "--check-goldens", dir}).status, 0);

  const fs::path colour = goldens / "mode0/mode0-04-ColorDemo-1.png";
  brix::recorder::IndexedFrame frame;
  ASSERT_TRUE(brix::recorder::read_indexed_png(colour.string(), frame));
  // Flipping the lowest bit is sure to change the index, and the palette is written back as read,
  // so exactly one pixel differs.
  frame.surface.row(100)[7] ^= 1;
  ASSERT_TRUE(brix::snapshot::write_png(colour.string(), frame.surface, frame.palette));
  // One rename makes two of the breaks: SayGoodbye is recorded but has no golden, and Gone has a
  // golden but is not recorded.
  fs::rename(goldens / "mode0/mode0-24-SayGoodbye-1.png", goldens / "mode0/mode0-99-Gone-1.png");
  const fs::path untouched = goldens / "mode0/mode0-03-ReportStatus-1.png";
  const auto untouched_time = fs::last_write_time(untouched);

  // Another number of polls changes further frames, such as the random bars, and shows that the
  // printed refresh command repeats the option.
  r = record({"--modes", "0", "--polls", "7", "--check-goldens", dir, "--out", out.path()});
  EXPECT_EQ(r.status, 1);
  for (const char* line : {"brix-record: 7 frames differ from the goldens",
                           "  mode0-04-ColorDemo-1: 1 pixels differ; frame ",
                           "  mode0-24-SayGoodbye-1: new, not among the goldens; frame ",
                           "  mode0-99-Gone-1: golden frame no longer recorded",
                           " --modes 0 --polls 7 --update-goldens "}) {
    EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
  }
  EXPECT_NE(r.output.find("mode0-10-RandomBars-1"), std::string::npos) << "other polls, other bars";
  // Back to the default polls, so the three breaks made above are what is left to report.
  ASSERT_EQ(record({"--modes", "0", "--check-goldens", dir, "--out", out.path()}).status, 1);
  const auto written = files_in(out.path());
  EXPECT_EQ(written.count("mode0-04-ColorDemo-1.png"), 1u) << "the actual frame";
  EXPECT_EQ(written.count("mode0-24-SayGoodbye-1.png"), 1u) << "the new frame";
  EXPECT_EQ(written.count("mode0-03-ReportStatus-1.png"), 0u) << "only what differs";
  brix::recorder::IndexedFrame diff;
  EXPECT_FALSE(
      brix::recorder::read_indexed_png((out / "mode0-04-ColorDemo-1.diff.png").string(), diff))
      << "the diff is an RGB picture";
  // Needed beside the check above, because read_indexed_png also answers false for a file that
  // does not exist.
  EXPECT_EQ(written.count("mode0-04-ColorDemo-1.diff.png"), 1u);

  r = record({"--modes", "0", "--update-goldens", dir});
  ASSERT_EQ(r.status, 0) << r.output;
  // The 33 recorded frames are 1 changed, 1 new and 31 unchanged; the removed one is Gone, which
  // is not among them.
  EXPECT_NE(r.output.find("mode 0: 1 changed, 1 new, 1 removed, 31 unchanged"), std::string::npos)
      << r.output;
  EXPECT_FALSE(fs::exists(goldens / "mode0/mode0-99-Gone-1.png"));
  EXPECT_EQ(fs::last_write_time(untouched), untouched_time) << "an unchanged golden is kept";
  EXPECT_EQ(record({"--modes", "0", "--check-goldens", dir}).status, 0);
}

}  // namespace
