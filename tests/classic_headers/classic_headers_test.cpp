// Programs of C and C++ built against the classic header under every language standard, each
// run from a fresh state.
#include <gtest/gtest.h>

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

}  // namespace
