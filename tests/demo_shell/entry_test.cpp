// Entering a mode, and the mode loop over the modes the adapter reports.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "demo/shell/demo.h"
#include "platform/bios/bios.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/scoped_adapter.h"

namespace brix::demo_test {
namespace {

using InitializeTest = ScreenTest;

TEST_F(InitializeTest, RefreshesTheGlobalsFromTheModeEntered) {
  brix::test::fresh_screen(320, 200);
  brix::gfx::state().driver.modes[0].xasp = 3;
  brix::gfx::state().driver.modes[0].yasp = 4;
  GraphMode = 0;
  Initialize();
  EXPECT_EQ(MaxColors, 256);
  EXPECT_EQ(MaxX, 319);
  EXPECT_EQ(MaxY, 199);
  EXPECT_DOUBLE_EQ(AspectRatio, 0.75) << "xasp / yasp, not the other way round";
  EXPECT_EQ(palette.size, 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(palette.colors[i], i);
}

// The refused mode 7 leaves the 640 x 480 mode in force, so Initialize must refresh MaxX and MaxY
// from that mode, not from the number in GraphMode.
TEST_F(InitializeTest, ARefusedModeKeepsThePreviousOneAndTheFrameStillOpens) {
  EnterScreen(640, 480);
  GraphMode = 7;  // beyond the driver's modes
  Initialize();
  EXPECT_EQ(MaxX, 639);
  EXPECT_EQ(MaxY, 479);
  MainWindow("Frame");  // discards the pending error instead of ending the program
  EXPECT_EQ(graphresult(), grOk);
}

// An adapter whose second answer reports the given configuration code, or none at all.
class ConfiguredAdapter : public bios::Adapter {
 public:
  explicit ConfiguredAdapter(int code) : code_(code) {}
  void interrupt(int, bios::Registers& regs) override {
    // A negative code leaves the registers untouched, so neither question gets an answer. The test
    // must come first, or -1 would be shifted into ax as 0xFF12.
    if (code_ < 0) return;
    if (regs.bl() == 0x11) {
      regs.ax = 0x1212;
      regs.bx = 0x0010;
    } else {
      // The code goes in the high byte: 2 gives ax = 0x0212.
      regs.ax = static_cast<uint16_t>(code_ << 8 | 0x12);
    }
  }
  uint16_t read_word(uint16_t, uint16_t) override { return 0; }

 private:
  int code_;
};

struct LoopCase {
  int configuration;  // -1: no adapter
  int passes;
};

const LoopCase kLoops[] = {{1, 2}, {2, 4}, {-1, 0}};

using ModeLoopTest = ScreenTest;

TEST_F(ModeLoopTest, RunsOnePassPerModeUpToTheHighestTheAdapterReports) {
  for (const LoopCase& c : kLoops) {
    SCOPED_TRACE(c.configuration);
    ResetScript();
    ConfiguredAdapter adapter(c.configuration);
    std::vector<int> modes;
    {
      const brix::test::ScopedAdapter installed(adapter);
      // Far more keys than the passes read; the rest are cleared after the run because TearDown
      // fails on unread keys.
      Script().keys.assign(4000, ' ');
      Script().on_getch = [&modes] { modes.push_back(GraphMode); };
      EXPECT_EQ(RunDemo(), 0);
    }
    Script().keys.clear();

    EXPECT_FALSE(brix::gfx::state().initialized) << "graphics is left at the end";
    // Zero passes must leave the loop body here, since the checks below divide by c.passes.
    if (c.passes == 0) {
      EXPECT_TRUE(modes.empty());
      continue;
    }
    ASSERT_EQ(modes.size() % c.passes, 0u);
    const size_t per_pass = modes.size() / c.passes;
    EXPECT_GE(per_pass, 23u) << "every screen ends waiting for a key";
    // Integer division turns a key's position into its pass: with 23 keys per pass, keys 0 to 22
    // belong to mode 0 and key 23 starts mode 1.
    for (size_t k = 0; k < modes.size(); ++k) ASSERT_EQ(modes[k], static_cast<int>(k / per_pass));
  }
}

}  // namespace
}  // namespace brix::demo_test
