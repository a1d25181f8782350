// The title card and the status table, compared with the texts they must show.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>
#include <vector>

#include "demo/shell/demo.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

// A plain literal, whose bytes follow the compiler's execution character set, unlike the u8 texts
// that Gb2312 converts at run time.
const char* const kPrompt = "按ＥＳＣ退出或按任意键...";

// The text of a UTF-8 literal as GB2312 bytes, converted apart from the compiler.
std::string Gb2312(const char8_t* utf8) {
  std::string in(reinterpret_cast<const char*>(utf8));
  iconv_t cd = iconv_open("GB2312", "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  // Room for two output bytes per input byte is ample: ASCII stays one byte, and a three-byte
  // UTF-8 character becomes two.
  std::string out(in.size() * 2 + 4, '\0');
  char* src = in.data();
  size_t src_left = in.size();
  char* dst = out.data();
  size_t dst_left = out.size();
  EXPECT_NE(iconv(cd, &src, &src_left, &dst, &dst_left), static_cast<size_t>(-1));
  iconv_close(cd);
  // iconv lowers dst_left as it writes, so subtracting it leaves just the converted bytes and
  // drops the zero padding.
  out.resize(out.size() - dst_left);
  return out;
}

TEST(NameTables, HoldTheTextsOfEveryStyleNumberAsGb2312) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {Fonts[0], Gb2312(u8"缺 省 字 体")},
      {Fonts[1], Gb2312(u8"矢 量 字 体")},
      {Fonts[2], Gb2312(u8"小 字 体")},
      {Fonts[3], "ScanSerifFont"},
      {Fonts[4], Gb2312(u8"哥 特 式 字 体")},
      {LineStyles[0], "SolidLn"},
      {LineStyles[1], "DottedLn"},
      {LineStyles[2], "CenterLn"},
      {LineStyles[3], "DashedLn"},
      {LineStyles[4], "UserBitLn"},
      {FillStyles[0], "EmptyFill"},
      {FillStyles[1], "SolidFill"},
      {FillStyles[2], "LineFill"},
      {FillStyles[3], "LtSlashFill"},
      {FillStyles[4], "SlashFill"},
      {FillStyles[5], "BkSlashFill"},
      {FillStyles[6], "LtBkSlashFill"},
      {FillStyles[7], "HatchFill"},
      {FillStyles[8], "XHatchFill"},
      {FillStyles[9], "InterleaveFill"},
      {FillStyles[10], "WideDotFill"},
      {FillStyles[11], "CloseDotFill"},
      {TextDirect[0], "HorizDir"},
      {TextDirect[1], "VertDir"},
      {HorizJust[0], "LeftText"},
      {HorizJust[1], "CenterText"},
      {HorizJust[2], "RightText"},
      {VertJust[0], "BottomText"},
      {VertJust[1], "CenterText"},
      {VertJust[2], "TopText"},
  };
  // Converting to std::string compares the characters; two char pointers would compare addresses.
  for (const auto& [actual, expected] : cases) EXPECT_EQ(std::string(actual), expected);
  // A known character checks the conversion on its own, so a broken iconv is not mistaken for
  // wrong tables.
  EXPECT_EQ(Gb2312(u8"缺"), "\xC8\xB1") << "the converter itself";
}

using StatusScreenTest = ScreenTest;

// ReportStatus must show the settings it finds, not those its own window sets up. The expected
// screen is drawn separately with the library's calls and compared with the frame held at the
// prompt.
TEST_F(StatusScreenTest, TableShowsTheSettingsThePreviousPromptLeft) {
  EnterScreen(640, 480);
  // Known names and numbers for the first two lines of the table; the (0) after the mode name is
  // the GraphMode set by EnterScreen.
  brix::gfx::state().driver.name = "BRIX256";
  brix::gfx::state().driver.modes[0].name = "640 x 480 x 256";
  GraphDriver = 7;
  // As the title card's prompt leaves the library.
  MainWindow("x");
  // StatusLine leaves the viewport (1, 21, 638, 458) and the empty fill with colour 0, which the
  // expected lines repeat. With MainWindow alone the bottom would be 455.
  StatusLine("y");
  cleardevice();
  Script().keys = {' '};
  ReportStatus();
  // A copy, so drawing the expected screen cannot disturb it.
  const Frame actual = LastPrompt();

  const std::vector<std::string> lines = {
      Gb2312(u8"图形设备           : BRIX256              (7)"),
      Gb2312(u8"图形模式           : 640 x 480 x 256      (0)"),
      Gb2312(u8"图形分辨率         : ( 0, 0, 639, 479 )"),
      Gb2312(u8"当前视窗           : ( 1, 21, 638, 458 )"),
      Gb2312(u8"截断               : ON"),
      Gb2312(u8"当前位置           : ( 0, 0 )"),
      Gb2312(u8"可得到的颜色数     : 256"),
      Gb2312(u8"当前颜色           : 255"),
      Gb2312(u8"线型               : SolidLn"),
      Gb2312(u8"线厚度             : 1"),
      Gb2312(u8"当前填充方式       : EmptyFill"),
      Gb2312(u8"当前填充颜色       : 0"),
      Gb2312(u8"当前字体           : 缺 省 字 体"),
      Gb2312(u8"写字方向           : HorizDir"),
      Gb2312(u8"字符大小           : 1"),
      Gb2312(u8"水平调节           : CenterText"),
      Gb2312(u8"垂直调节           : TopText"),
  };
  EnterScreen(640, 480);
  MainWindow(" 初 始 化 后 的 状 态 表  ");
  settextjustify(0, 2);
  // Coordinates are relative to the viewport at (1, 21): the third line, i = 2, has y = 8 + 36 =
  // 44 and starts at screen row 65.
  for (size_t i = 0; i < lines.size(); ++i)
    outtextxy(10, 8 + 18 * static_cast<int>(i), lines[i].c_str());
  StatusLine(kPrompt);
  const Frame expected = CurrentFrame();

  for (size_t i = 0; i < lines.size(); ++i) {
    // Each band is 18 rows high, matching the line step, so bands meet without overlapping: the
    // first covers rows 29 to 46 and the second starts at 47. A failure therefore names the line
    // at fault.
    const int top = 21 + 8 + 18 * static_cast<int>(i);
    const Rect band{1, top, 638, top + 17};
    const Rect diff = DifferingArea(actual, expected, band);
    EXPECT_LT(diff.right, diff.left) << "line " << i + 1 << " differs from x " << diff.left;
  }
  // The whole screen is compared as well, to catch differences in the header, the border or the
  // prompt, which no band covers.
  const Rect diff = DifferingArea(actual, expected, {0, 0, 639, 479});
  EXPECT_LT(diff.right, diff.left) << "frame differs at (" << diff.left << ", " << diff.top << ")";
}

struct TitleCase {
  const char* mode_name;
  const char* title;
};

// One name longer than ten characters, one of exactly ten and one shorter: the first two must give
// the same title, and the last must not be padded.
const TitleCase kTitles[] = {
    {"ABCDEFGHIJKLMN", "ABCDEFGHIJ DEMO"},
    {"ABCDEFGHIJ", "ABCDEFGHIJ DEMO"},
    {"SIXCHR", "SIXCHR DEMO"},
};

TEST_F(StatusScreenTest, TitleCardShowsTheModeNameCutAfterTenCharacters) {
  // Font 1 is the stroked font read from this file, so without it the title could not be drawn at
  // all.
  ASSERT_TRUE(RunDirectoryHas("TRIP.CHR")) << "the build writes TRIP.CHR into the run directory";
  for (const TitleCase& c : kTitles) {
    SCOPED_TRACE(c.mode_name);
    EnterScreen(640, 480);
    brix::gfx::state().driver.modes[0].name = c.mode_name;
    Script().keys = {' '};
    MyReportStatus();
    const Frame actual = LastPrompt();

    // Starting afresh keeps the card's own pixels and text settings out of the expected picture.
    EnterScreen(640, 480);
    MainWindow("Status report before Demostration");
    settextstyle(1, 0, 4);
    settextjustify(1, 0);
    outtextxy(319, 223, c.title);
    StatusLine(kPrompt);
    const Rect diff = DifferingArea(actual, CurrentFrame(), {0, 0, 639, 479});
    EXPECT_LT(diff.right, diff.left) << "differs at (" << diff.left << ", " << diff.top << ")";
    // Equal frames would also result if neither held a title. The area leaves out the header, the
    // border and the prompt, so only title pixels count.
    EXPECT_GT(CountColour(actual, {1, 21, 638, 250}, 255), 100) << "the title is drawn";
  }
}

}  // namespace
}  // namespace brix::demo_test
