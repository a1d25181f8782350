// Adapter detection through the BIOS seam: every answer of the two questions.
#include <gtest/gtest.h>

#include <vector>

#include "demo/shell/demo.h"
#include "platform/bios/bios.h"
#include "tests/support/seams/scoped_adapter.h"

namespace brix::demo_test {
namespace {

// The first answer hands out this address, so read_word can check that the caller passes on the
// ES:BP it was given.
constexpr uint16_t kInfoSegment = 0xC000;
constexpr uint16_t kInfoOffset = 0x0123;

// Answers subfunction 11h and 12h of function 12h as told, and records what was asked.
class ScriptedAdapter : public bios::Adapter {
 public:
  // The default answers are those of the row "AH 1", which expects 1.
  uint8_t first_al = 0x12, first_bl = 0x10;
  uint16_t word_at_es_bp = 0;
  uint8_t second_al = 0x12, second_ah = 1;
  std::vector<uint8_t> asked;

  void interrupt(int number, bios::Registers& regs) override {
    EXPECT_EQ(number, 0x10);
    EXPECT_EQ(regs.ax, 0x1200);
    // Recorded before the branch, so a subfunction without an answer here is counted too; its
    // registers come back unchanged.
    asked.push_back(regs.bl());
    if (regs.bl() == 0x11) {
      regs.ax = static_cast<uint16_t>((regs.ax & 0xFF00) | first_al);
      regs.bx = static_cast<uint16_t>((regs.bx & 0xFF00) | first_bl);
      regs.es = kInfoSegment;
      regs.bp = kInfoOffset;
    } else if (regs.bl() == 0x12) {
      // Both halves are replaced, because this question's result lies in AH while AL tells whether
      // the subfunction exists.
      regs.ax = static_cast<uint16_t>((second_ah << 8) | second_al);
    }
  }
  uint16_t read_word(uint16_t segment, uint16_t offset) override {
    EXPECT_EQ(segment, kInfoSegment);
    EXPECT_EQ(offset, kInfoOffset);
    return word_at_es_bp;
  }
};

struct DetectCase {
  const char* name;
  uint8_t first_al, first_bl;
  uint16_t word;
  uint8_t second_al, second_ah;
  int16_t expected;
  size_t questions;  // how many were asked
};

// With both questions answered, the expected value fits MaxModeTable[(AH - 1) & 3]: AH 0 gives
// index 3 and so 4, AH 5 gives index 0 and so 1, AH FF gives 254 & 3 = 2 and so 4. A failed check
// expects -11, and one at the first question leaves the second unasked.
const DetectCase kCases[] = {
    {"AH 1", 0x12, 0x10, 0, 0x12, 1, 1, 2},
    {"AH 2", 0x12, 0x10, 0, 0x12, 2, 3, 2},
    {"AH 3", 0x12, 0x10, 0, 0x12, 3, 4, 2},
    {"AH 4", 0x12, 0x10, 0, 0x12, 4, 4, 2},
    {"AH 0 wraps to the last entry", 0x12, 0x10, 0, 0x12, 0, 4, 2},
    {"AH 5 wraps to the first entry", 0x12, 0x10, 0, 0x12, 5, 1, 2},
    {"AH FF", 0x12, 0x10, 0, 0x12, 0xFF, 4, 2},
    {"no subfunction 11h", 0x00, 0x10, 0, 0x12, 1, -11, 1},
    {"first AL other", 0x1A, 0x10, 0, 0x12, 1, -11, 1},
    {"BL other than 10h", 0x12, 0x11, 0, 0x12, 1, -11, 1},
    {"non-zero word at ES:BP", 0x12, 0x10, 1, 0x12, 1, -11, 1},
    {"word FFFF at ES:BP", 0x12, 0x10, 0xFFFF, 0x12, 3, -11, 1},
    {"no subfunction 12h", 0x12, 0x10, 0, 0x00, 3, -11, 2},
};

TEST(DetectBrix, MapsEveryAnswerOfTheBios) {
  for (const DetectCase& c : kCases) {
    SCOPED_TRACE(c.name);
    ScriptedAdapter adapter;
    adapter.first_al = c.first_al;
    adapter.first_bl = c.first_bl;
    adapter.word_at_es_bp = c.word;
    adapter.second_al = c.second_al;
    adapter.second_ah = c.second_ah;
    {
      const brix::test::ScopedAdapter installed(adapter);
      EXPECT_EQ(detectBRIX(), c.expected);
    }
    // Fatal, because the lines below index asked; a wrong count ends the whole test, and the
    // remaining cases do not run.
    ASSERT_EQ(adapter.asked.size(), c.questions);
    EXPECT_EQ(adapter.asked[0], 0x11);
    if (c.questions == 2) {
      EXPECT_EQ(adapter.asked[1], 0x12);
    }
  }
}

// Installs no ScriptedAdapter, so detection meets the emulated one.
TEST(DetectBrix, TableAndEmulatedAdapter) {
  EXPECT_EQ(MaxModeTable[0], 1);
  EXPECT_EQ(MaxModeTable[1], 3);
  EXPECT_EQ(MaxModeTable[2], 4);
  EXPECT_EQ(MaxModeTable[3], 4);
  EXPECT_EQ(detectBRIX(), 4) << "the emulated adapter has 1 MB";
}

}  // namespace
}  // namespace brix::demo_test
