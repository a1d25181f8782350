// The recorder's frames of modes 0 and 2, by palette index and palette, against the goldens.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ProcessResult {
  int status = -1;
  std::string output;
};

ProcessResult run_command(const std::string& command) {
  ProcessResult r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return r;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.output.append(buffer, n);
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

TEST(GoldenFrames, ModesZeroAndTwoMatchFrameByFrame) {
  char pattern[] = "/tmp/brix-golden-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string out = pattern;
  const fs::path last_good = BRIX_LAST_GOOD_DIR;
  std::string command = std::string("'") + BRIX_RECORD_EXE + "' --modes 0,2 --no-sheets --out '" +
                        out + "' --check-goldens '" + BRIX_GOLDEN_DIR + "'";
  if (fs::is_directory(last_good)) command += " --reference '" + last_good.string() + "'";
  const ProcessResult r = run_command(command);
  ASSERT_EQ(r.status, 0) << r.output;
  // These frames are the goldens' pictures: keep them as the reference for a later diff.
  std::error_code ec;
  fs::remove_all(last_good, ec);
  fs::rename(out, last_good, ec);
  if (ec) fs::remove_all(out, ec);
}

}  // namespace
