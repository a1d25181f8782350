// Programs of C and C++ built against the classic header under every language standard, each
// run from a fresh state.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

extern "C" {
int classic_c_gnu89(void);
int classic_c_c89(void);
int classic_c_c99(void);
int classic_c_c11(void);
int classic_c_c17(void);
int classic_c_gnu17(void);
int classic_cxx_98(void);
int classic_cxx_11(void);
int classic_cxx_17(void);
int classic_cxx_20(void);
int own_names_after_program(void);

// A program's own memory hook, as the classic library allowed: it takes the library's place.
int g_own_hook_calls = 0;
void* _graphgetmem(unsigned size) {
  ++g_own_hook_calls;
  return std::malloc(size);
}
}

namespace {

struct Program {
  const char* standard;
  int (*run)(void);
};

TEST(ClassicHeaders, ProgramsOfEveryStandardDrawThroughTheHeader) {
  const Program programs[] = {
      {"gnu89", classic_c_gnu89}, {"c89", classic_c_c89},    {"c99", classic_c_c99},
      {"c11", classic_c_c11},     {"c17", classic_c_c17},    {"gnu17", classic_c_gnu17},
      {"c++98", classic_cxx_98},  {"c++11", classic_cxx_11}, {"c++17", classic_cxx_17},
      {"c++20", classic_cxx_20},
  };
  for (const Program& p : programs) {
    brix::test::reset_graphics();
    EXPECT_EQ(p.run(), 0) << p.standard << ": the check on this line of the program failed";
  }
}

TEST(ClassicHeaders, AProgramMayReplaceTheMemoryHooks) {
  EXPECT_EQ(setgraphbufsize(4096), 4096u);  // links the library's hooks in beside the program's
  void* p = _graphgetmem(16);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(g_own_hook_calls, 1);
  _graphfreemem(p, 16);
}

// A C program's globals named x1, y1, index with <math.h> and <string.h> after the classic
// headers: the globals are its own, and its calls of y1() and rindex() still reach the C library.
TEST(ClassicHeaders, OwnGlobalsNamedLikeLibraryFunctionsLeaveTheCallsToTheLibrary) {
  EXPECT_EQ(own_names_after_program(), 5000 + 781 + 3);
}

}  // namespace
