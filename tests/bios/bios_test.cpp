/*
 * Checks the answers of bios::int86 and bios::peek_word, first from the emulated adapter and then
 * from a scripted one installed over it. The helper ask fills the registers that carry no question
 * with distinct values, so a test can see whether they come back unchanged. The scripted adapter
 * is in place only for the life of a ScopedAdapter, after which the emulated answers must return.
 */
#include "platform/bios/bios.h"

#include <gtest/gtest.h>

#include "tests/support/seams/scoped_adapter.h"

namespace {

bios::Registers ask(uint16_t ax, uint16_t bx) {
  bios::Registers in;
  in.ax = ax;
  in.bx = bx;
  in.cx = 0x1111;
  in.dx = 0x2222;
  in.si = 0x3333;
  in.di = 0x4444;
  in.ds = 0x5555;
  bios::Registers out;
  bios::int86(0x10, in, out);
  return out;
}

TEST(EmulatedAdapter, SignatureQuestionAnswersWithZeroWordAtEsBp) {
  const bios::Registers r = ask(0x1200, 0x0011);
  EXPECT_EQ(r.al(), 0x12);
  EXPECT_EQ(r.bl(), 0x10);
  EXPECT_EQ(bios::peek_word(r.es, r.bp), 0);
  EXPECT_EQ(r.cx, 0x1111);
  EXPECT_EQ(r.ds, 0x5555);
}

TEST(EmulatedAdapter, MemoryQuestionReportsOneMegabyte) {
  const bios::Registers r = ask(0x1200, 0x0012);
  EXPECT_EQ(r.al(), 0x12);
  EXPECT_EQ(r.ah(), 3);
  EXPECT_EQ(r.bx, 0x0012);
}

TEST(EmulatedAdapter, OtherCallsLeaveRegistersUnchanged) {
  struct Case {
    int interrupt;
    uint16_t ax, bx;
  };
  // Each case misses an answered question in one place: bx is 0x0010, al is 1, ah is 0x0F, or the
  // interrupt is 0x16.
  for (const Case c : {Case{0x10, 0x1200, 0x0010}, Case{0x10, 0x1201, 0x0011},
                       Case{0x10, 0x0F00, 0x0012}, Case{0x16, 0x1200, 0x0011}}) {
    bios::Registers in;
    in.ax = c.ax;
    in.bx = c.bx;
    in.bp = 0x7777;
    in.es = 0x8888;
    bios::Registers out;
    bios::int86(c.interrupt, in, out);
    EXPECT_EQ(out.ax, c.ax);
    EXPECT_EQ(out.bx, c.bx);
    EXPECT_EQ(out.bp, 0x7777);
    EXPECT_EQ(out.es, 0x8888);
    EXPECT_NE(out.al(), 0x12);
  }
}

TEST(EmulatedAdapter, InAndOutMayBeTheSameRecord) {
  bios::Registers r;
  r.ax = 0x1200;
  r.bx = 0x0012;
  bios::int86(0x10, r, r);
  // The whole of ax at once: ah 3 and al 0x12, as in the memory test.
  EXPECT_EQ(r.ax, 0x0312);
}

class ScriptedAdapter final : public bios::Adapter {
 public:
  int calls = 0;
  void interrupt(int, bios::Registers& regs) override {
    ++calls;
    regs.ax = 0x0412;
    regs.es = 0x1234;
    regs.bp = 0x0010;
  }
  // Only the address that interrupt hands out holds 0xBEEF, so reading that word shows that both
  // calls reached this adapter.
  uint16_t read_word(uint16_t segment, uint16_t offset) override {
    return segment == 0x1234 && offset == 0x0010 ? 0xBEEF : 0;
  }
};

TEST(AdapterSeam, InstalledAdapterAnswersUntilRemoved) {
  ScriptedAdapter scripted;
  {
    const brix::test::ScopedAdapter installed(scripted);
    const bios::Registers r = ask(0x1200, 0x0012);
    EXPECT_EQ(r.ah(), 4);
    EXPECT_EQ(bios::peek_word(r.es, r.bp), 0xBEEF);
    EXPECT_EQ(scripted.calls, 1);
  }
  EXPECT_EQ(ask(0x1200, 0x0012).ah(), 3);
  // Still 1: the question just asked did not go to the removed adapter.
  EXPECT_EQ(scripted.calls, 1);
}

}  // namespace
