// BRIXDEMO as a program: headless, keys on standard input, in a copy of its run directory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demo/shell/demo.h"
#include "tests/support/scripted_console.h"

namespace brix::demo_test {
namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  int signal = 0;
  std::string output;
};

// A temporary copy of the run directory, removed afterwards.
class RunCopy {
 public:
  RunCopy() {
    char pattern[] = "/tmp/brixdemo_run_XXXXXX";
    path_ = mkdtemp(pattern);
    fs::copy(BRIX_RUN_DIR, path_, fs::copy_options::recursive);
  }
  ~RunCopy() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs `program` in `dir` with `keys` as standard input and standard output in a pipe, no
// display server: the headless display.
RunResult RunProgram(const fs::path& program, const fs::path& dir, const std::string& keys) {
  const fs::path key_file = dir / ".keys";
  std::ofstream(key_file, std::ios::binary) << keys;
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(key_file.c_str(), O_RDONLY);
    dup2(in, 0);
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    if (chdir(dir.c_str()) != 0) _exit(127);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  RunResult result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  char buffer[4096];
  for (;;) {
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, 200) > 0) {
      const ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0) break;
      result.output.append(buffer, static_cast<size_t>(n));
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the program did not end";
      kill(pid, SIGKILL);
      break;
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  return result;
}

fs::path Demo(const RunCopy& run) {
  return run.path() / "BRIXDEMO";
}

bool IsErrorLine(const std::string& output) {
  const std::string start = " Graphics System Error: ";
  return output.rfind(start, 0) == 0 && output.size() > start.size() + 1 && output.back() == '\n' &&
         output.find('\n') == output.size() - 1;
}

TEST(BrixdemoProcess, EscAtTheFirstPromptEndsWithStatus1) {
  RunCopy run;
  const RunResult r = RunProgram(Demo(run), run.path(), "\x1b");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, "") << "nothing is printed";
}

TEST(BrixdemoProcess, EndOfInputAtAPromptEndsLikeEsc) {
  RunCopy run;
  const RunResult r = RunProgram(Demo(run), run.path(), "");
  EXPECT_EQ(r.status, 1);
}

// The mode of every prompt of a whole run, counted in process with the scripted console.
std::vector<int> PromptModes(const RunCopy& run) {
  ResetScript();
  const fs::path old = fs::current_path();
  fs::current_path(run.path());
  Script().keys.assign(20000, ' ');
  std::vector<int> modes;
  Script().on_getch = [&modes] { modes.push_back(GraphMode); };
  EXPECT_EQ(RunDemo(), 0);
  fs::current_path(old);
  ResetScript();
  return modes;
}

TEST(BrixdemoProcess, AKeyForEveryScreenOfEveryModeEndsWithStatus0AfterFivePasses) {
  RunCopy run;
  const std::vector<int> modes = PromptModes(run);
  ASSERT_FALSE(modes.empty());
  ASSERT_EQ(modes.size() % 5, 0u) << modes.size() << " prompts";
  const size_t per_pass = modes.size() / 5;
  for (size_t k = 0; k < modes.size(); ++k) ASSERT_EQ(modes[k], static_cast<int>(k / per_pass));

  // The first screens wait in the standard prompt: an arrow key there is one press, its two
  // codes consumed together.
  std::string keys;
  for (size_t k = 0; k < modes.size(); ++k) keys += k < 12 && k % 2 == 0 ? "\x1b[A" : " ";
  const RunResult all = RunProgram(Demo(run), run.path(), keys);
  EXPECT_EQ(all.status, 0) << all.output;
  EXPECT_EQ(all.signal, 0);

  // No keys for the last pass: the end of input at its first prompt ends the run like ESC.
  keys.resize(keys.size() - per_pass);
  const RunResult short_one = RunProgram(Demo(run), run.path(), keys);
  EXPECT_EQ(short_one.status, 1);
}

TEST(BrixdemoProcess, MissingDriverFileGivesOneErrorLine) {
  RunCopy run;
  fs::remove(run.path() / "BRIX256.BGI");
  const RunResult r = RunProgram(Demo(run), run.path(), " ");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(IsErrorLine(r.output)) << r.output;
}

struct BadFile {
  const char* name;
  const char* file;
  std::string content;  // replaces the file; a null name of content means removal
  bool remove;
};

TEST(BrixdemoProcess, BadDriverOrFontFileGivesTheErrorLineAndStatus1) {
  const BadFile cases[] = {
      {"driver empty", "BRIX256.BGI", "", false},
      {"driver garbage", "BRIX256.BGI", std::string(300, '\x5a'), false},
      {"font missing", "TRIP.CHR", "", true},
      {"font empty", "TRIP.CHR", "", false},
      {"font garbage", "TRIP.CHR", std::string("PK\x08\x08") + std::string(400, '\xff'), false},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    RunCopy run;
    if (c.remove) {
      fs::remove(run.path() / c.file);
    } else {
      std::ofstream(run.path() / c.file, std::ios::binary | std::ios::trunc) << c.content;
    }
    const RunResult r = RunProgram(Demo(run), run.path(), std::string(50, ' '));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.signal, 0) << "never a crash";
    EXPECT_TRUE(IsErrorLine(r.output)) << r.output;
  }
}

TEST(BrixdemoProcess, TruncatedDriverFileGivesTheErrorLine) {
  RunCopy run;
  const fs::path driver = run.path() / "BRIX256.BGI";
  const auto size = fs::file_size(driver);
  for (const auto keep : {size / 2, size - 1, uintmax_t{8}}) {
    SCOPED_TRACE(keep);
    fs::resize_file(driver, keep);
    const RunResult r = RunProgram(Demo(run), run.path(), " ");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(IsErrorLine(r.output)) << r.output;
  }
}

TEST(BrixdemoProcess, NoAdapterGivesNoPassAndStatus0) {
  RunCopy run;
  const RunResult r = RunProgram(BRIX_NO_ADAPTER_DEMO, run.path(), "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "");
}

}  // namespace
}  // namespace brix::demo_test
