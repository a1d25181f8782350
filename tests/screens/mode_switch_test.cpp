// The switch to the text screen and back, and the farewell screen: which keys each wait
// takes, what goes to standard output, and that no wait here ends the program.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "demo/shell/demo.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

class ModeSwitchScreens : public ScreenTest {};

struct KeysCase {
  const char* name;
  std::vector<int> keys;
  size_t waits;      // key waits the screen makes with these keys
  size_t keys_left;  // codes left for the next screen
};

void PrintTo(const KeysCase& c, std::ostream* os) {
  *os << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<KeysCase>& info) {
  return info.param.name;
}

class CrtModeKeys : public ModeSwitchScreens, public ::testing::WithParamInterface<KeysCase> {};

// The centred text of the working viewport (1, 21, 638, 455) of a 640 x 480 mode.
Frame CentredText(const char* text) {
  return DrawnAlone([&] {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    outtextxy(1 + 637 / 2, 21 + 434 / 2, text);
  });
}

TEST_P(CrtModeKeys, ShowsTheTextScreenAndComesBackToTheSameMode) {
  const KeysCase& c = GetParam();
  EnterMode(2);
  ScheduleKeys(c.keys);
  Script().echo = stdout;  // the text screen's words go to standard output
  testing::internal::CaptureStdout();
  CRTModeDemo();  // returning at all shows that no ESC here ended the program
  const std::string out = testing::internal::GetCapturedStdout();

  EXPECT_EQ(out, "Now you are in text mode.\n\nPress any key to go back to graphics...");
  EXPECT_EQ(Script().output, out);
  EXPECT_EQ(getgraphmode(), 2);
  ASSERT_EQ(Script().prompts.size(), c.waits);
  EXPECT_EQ(Script().keys.size(), c.keys_left);
  EXPECT_FALSE(Script().prompts[0].text_mode);
  EXPECT_TRUE(Script().prompts[1].text_mode);
  EXPECT_FALSE(Script().prompts[2].text_mode);

  const uint8_t color = static_cast<uint8_t>(MaxColors - 1);
  EXPECT_TRUE(Shows(Script().prompts[0], CentredText("现 在 你 在 图 形 方 式 下..."), color));
  EXPECT_TRUE(Shows(Script().prompts[2], CentredText("返  回  图  形  方  式..."), color));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CrtModeKeys,
    ::testing::Values(KeysCase{"PlainKeys", {' ', ' ', ' '}, 3, 0},
                      // Up arrow: 0 ends the graphics wait, its scan code the text wait.
                      KeysCase{"ExtendedKeySatisfiesBothWaits", {0, 72, ' '}, 3, 0},
                      KeysCase{"EscapeOnlyGoesOn", {27, 27, ' '}, 3, 0}),
    CaseName);

class GoodbyeKeys : public ModeSwitchScreens, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(GoodbyeKeys, AnyKeyEndsThePassAndClearsTheScreen) {
  const KeysCase& c = GetParam();
  EnterMode(2);
  ScheduleKeys(c.keys);
  SayGoodbye();
  ASSERT_EQ(Script().prompts.size(), c.waits);
  EXPECT_EQ(Script().keys.size(), c.keys_left);
  Script().keys.clear();  // what is left belongs to the next screen

  const Frame& farewell = Script().prompts[0];
  const Frame alone = DrawnAlone([] {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    outtextxy(1 + 637 / 2, 21 + 434 / 2, "这是所有的演示、再见！");
  });
  EXPECT_TRUE(Shows(farewell, alone, static_cast<uint8_t>(MaxColors - 1)));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GoodbyeKeys,
    ::testing::Values(KeysCase{"PlainKey", {' '}, 1, 0}, KeysCase{"Escape", {27}, 1, 0},
                      // F1: its scan code waits for the first prompt of the next pass.
                      KeysCase{"ExtendedKeyLeavesItsSecondCode", {0, 59}, 1, 1}),
    CaseName);

TEST_F(ModeSwitchScreens, SayGoodbyeLeavesTheScreenClearAndTheDefaultFont) {
  EnterMode(2);
  ScheduleKeys({' '});
  SayGoodbye();
  const Frame after = CurrentFrame();
  EXPECT_EQ(LitPixels(after, 0, 0, after.surface.width - 1, after.surface.height - 1), 0);
  textsettingstype text;
  gettextsettings(&text);
  EXPECT_EQ(text.font, DEFAULT_FONT);
  EXPECT_EQ(text.charsize, 1);
}

}  // namespace
}  // namespace brix::demo_test
