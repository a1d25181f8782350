// Headless, keys come from standard input only as far as getch asks, so the C library's own
// reads before and after it see the rest.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Runs `program` with `input` as its standard input and returns what it printed.
std::string run_with_input(const char* program, const std::string& input) {
  char dir[] = "/tmp/brix-stdin-XXXXXX";
  if (mkdtemp(dir) == nullptr) return "no folder";
  const std::string in = std::string(dir) + "/in";
  std::ofstream(in, std::ios::binary) << input;
  const std::string command = std::string("'") + program + "' < '" + in + "' 2>/dev/null";
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
    pclose(p);
  }
  std::remove(in.c_str());
  std::remove(dir);
  return out;
}

TEST(StdinSharing, ScanfAndFgetsAfterGetchSeeTheRest) {
  EXPECT_EQ(run_with_input(BRIX_KEYS_THEN_LINES, "x42\nhello world\nz"),
            "key x, 1 number 42, line 'hello world', key z, then 27\n");
}

TEST(StdinSharing, GetchAfterScanfTakesTheNextKeyNotTheRestOfTheLine) {
  EXPECT_EQ(run_with_input(BRIX_LINES_THEN_KEYS, "menu\nq"), "word menu, keys 113 27\n");
  EXPECT_EQ(run_with_input(BRIX_LINES_THEN_KEYS, "menu  \n\nq"), "word menu, keys 13 113\n")
      << "an empty line after it is a key of its own";
}

}  // namespace
