// BRIXDEMO under faults of its files and of memory: named pipes as driver or font files are
// refused at once, and memory that runs out while loading a font, making the surface or filling
// a polygon gives the library's error (and the demo its error line and status 1), never an
// abort.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <graphics.h>
#include "demo/shell/demo.h"
#include "platform/graphics/brix256_driver.h"
#include "platform/graphics/driver_file.h"
#include "platform/graphics/state.h"
#include "tests/display/child_output.h"
#include "tests/support/seams/headless.h"

#if defined(__SANITIZE_ADDRESS__)
#define BRIX_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRIX_UNDER_ASAN 1
#endif
#endif

namespace {

namespace fs = std::filesystem;
namespace gfx = brix::gfx;

constexpr const char* kFontFiles[] = {"TRIP.CHR", "LITT.CHR", "SANS.CHR", "GOTH.CHR"};

struct DemoRun {
  int status = -1;
  std::string output;
  double seconds = 0;
};

// BRIXDEMO in `dir`, headless (no display server, output a pipe, no keys), its data segment
// limited to `data_limit` bytes when not 0; killed if it runs longer than 5 s.
DemoRun run_demo(const std::string& dir, rlim_t data_limit = 0) {
  DemoRun r;
  int out[2];
  if (pipe(out) != 0) return r;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, STDIN_FILENO);
    if (chdir(dir.c_str()) != 0) _exit(126);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (data_limit != 0) {
      const rlimit limit{data_limit, data_limit};
      setrlimit(RLIMIT_DATA, &limit);
    }
    execl(BRIXDEMO_EXE, "BRIXDEMO", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  brix::test::ChildOutput child{out[0], {}};
  child.read_to_end();
  close(out[0]);
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.output = child.text;
  return r;
}

std::string error_line(int code) {
  return std::string(" Graphics System Error: ") + grapherrormsg(code) + "\n";
}

class DemoFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/brix-faults-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    chmod(dir_.c_str(), 0755);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void copy_from_run_dir(const char* name) {
    fs::copy_file(fs::path(BRIX_RUN_DIR) / name, fs::path(dir_) / name);
  }
  void make_fifo(const char* name) { ASSERT_EQ(mkfifo((dir_ + "/" + name).c_str(), 0644), 0); }
  std::string dir_;
};

TEST_F(DemoFaults, NamedPipeAsDriverFileIsRefusedAtOnce) {
  make_fifo("BRIX256.BGI");
  const DemoRun r = run_demo(dir_);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, " Graphics System Error: Driver file not found (BRIX256.BGI)\n");
  EXPECT_LT(r.seconds, 1.0);
}

TEST_F(DemoFaults, NamedPipesAsFontFilesAreRefusedAtOnce) {
  copy_from_run_dir("BRIX256.BGI");
  for (const char* font : kFontFiles) make_fifo(font);
  const DemoRun r = run_demo(dir_);
  EXPECT_EQ(r.status, 1);
  // The title card asks for the triplex font before its prompt.
  EXPECT_NE(r.output.find(" Graphics System Error: Font file not found (TRIP.CHR)\n"),
            std::string::npos)
      << r.output;
  EXPECT_LT(r.seconds, 1.0);
}

TEST_F(DemoFaults, SurfaceBeyondTheMemoryLimitGivesTheErrorLine) {
#ifdef BRIX_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer cannot run under a data segment limit";
#endif
  // A driver whose first mode needs 16 MiB, started with 8 MiB for its data (the demo needs
  // less than 2 MiB otherwise).
  gfx::DriverInfo driver = gfx::brix256_driver();
  driver.modes[0] = gfx::ModeInfo{4096, 4096, 10000, 10000, "4096 x 4096 256"};
  ASSERT_TRUE(gfx::write_driver_file(dir_ + "/BRIX256.BGI", driver));
  const DemoRun r = run_demo(dir_, 8u << 20);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, error_line(grNoLoadMem));
}

// In a child: graphics entered in the run directory, then memory used up to a limit a little
// above what the child has, then `body`, whose exit status and standard output come back.
struct ChildResult {
  int status = -1;  // the exit status, or -1 after a signal
  std::string output;
};
ChildResult with_memory_used_up(void (*body)()) {
  ChildResult r;
  int out[2];
  if (pipe(out) != 0) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    dup2(out[1], STDOUT_FILENO);
    if (chdir(BRIX_RUN_DIR) != 0) _exit(126);
    brix::test::use_headless("");
    int driver = installuserdriver("BRIX256", static_cast<int (*)()>(nullptr)), mode = 0;
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) _exit(125);
    long data_kb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmData:", 0) == 0) data_kb = std::strtol(line.c_str() + 7, nullptr, 10);
    const rlim_t limit = static_cast<rlim_t>(data_kb + 256) * 1024;
    const rlimit data{limit, limit};
    setrlimit(RLIMIT_DATA, &data);
    // Kept through a volatile, so the compiler cannot drop allocations it sees unused.
    void* volatile kept = nullptr;
    for (int i = 0; i < 1000000; ++i) {
      void* block = std::malloc(1024);
      if (block == nullptr) break;
      kept = block;
    }
    (void)kept;
    body();
    _exit(0);
  }
  close(out[1]);
  brix::test::ChildOutput child{out[0], {}};
  child.read_to_end();
  close(out[0]);
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    r.status = WEXITSTATUS(status);
  r.output = child.text;
  return r;
}

// The demo's frame asks for a stroked font through changetextstyle, as every screen does.
TEST(MemoryLimit, FontBeyondTheLimitGivesTheErrorLineAndStatusOne) {
#ifdef BRIX_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer cannot run under a data segment limit";
#endif
  const ChildResult r = with_memory_used_up([] { changetextstyle(1, 0, 4); });
  EXPECT_EQ(r.status, 1) << "0: the font loaded after all; -1: ended by a signal";
  EXPECT_EQ(r.output, error_line(grNoFontMem));
}

TEST(MemoryLimit, PolygonBeyondTheLimitGivesTheScanFillError) {
#ifdef BRIX_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer cannot run under a data segment limit";
#endif
  const ChildResult r = with_memory_used_up([] {
    static int16_t points[2 * 100000];
    for (int i = 0; i < 100000; ++i) {
      points[2 * i] = static_cast<int16_t>(i % 300);
      points[2 * i + 1] = static_cast<int16_t>((i * 7) % 190);
    }
    fillpoly(100000, points);
    std::printf("%d\n", graphresult());
    std::fflush(stdout);
  });
  EXPECT_EQ(r.status, 0) << "-1: ended by a signal";
  EXPECT_EQ(r.output, std::to_string(grNoScanMem) + "\n");
}

}  // namespace
