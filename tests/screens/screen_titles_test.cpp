// Every screen's title and prompt bar as they are drawn: each screen runs in modes 0 and 2, and
// the top strip above the frame and the prompt bar at the bottom of what it shows must equal,
// pixel for pixel, the expected text drawn alone with the default font where the frame puts it
// (centred, the title's top on row 0, the prompt's on MaxY - 18, inside the bar's rectangle).
// A wrong character, a lost or added space or a title drawn elsewhere all change those pixels.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "demo/shell/demo.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

const char* const kStandardPrompt = "按ＥＳＣ退出或按任意键...";

// What one wait shows: the frame at a key read (the prompt-th getch), or at the first poll of
// the keyboard, while a drawing loop runs under the screen's own prompt.
struct Shown {
  enum Source { kPrompt, kFirstPoll } source;
  int prompt;
  std::string title;
  std::string bar;
};

struct ScreenTitles {
  const char* name;
  void (*run)();
  int keys;  // the key reads of one run
  std::vector<Shown> shown;
};

void PrintTo(const ScreenTitles& s, std::ostream* os) {
  *os << s.name;
}

Shown AtPrompt(std::string title, std::string bar = kStandardPrompt, int prompt = 0) {
  return {Shown::kPrompt, prompt, std::move(title), std::move(bar)};
}
Shown WhileDrawing(std::string title, std::string bar) {
  return {Shown::kFirstPoll, 0, std::move(title), std::move(bar)};
}

// The five font names, for the titles of the text screens.
const char* const kFonts[5] = {"缺 省 字 体", "矢 量 字 体", "小 字 体", "ScanSerifFont",
                               "哥 特 式 字 体"};

std::vector<Shown> FontPages(const char* suffix) {
  std::vector<Shown> pages;
  for (int font = 0; font < 5; ++font)
    pages.push_back(AtPrompt(std::string(kFonts[font]) + suffix, kStandardPrompt, font));
  return pages;
}

const ScreenTitles kScreens[] = {
    {"MyReportStatus", MyReportStatus, 1, {AtPrompt("Status report before Demostration")}},
    {"ReportStatus", ReportStatus, 1, {AtPrompt(" 初 始 化 后 的 状 态 表  ")}},
    {"ColorDemo", ColorDemo, 1, {AtPrompt(" 颜 色 演 示 程 序")}},
    {"PaletteDemo",
     PaletteDemo,
     1,
     {WhileDrawing("  调  色  板  演  示", "  按 任 一 键 继 续 或 ＥＳＣ 退 出"),
      AtPrompt("  调  色  板  演  示")}},
    {"PutPixelDemo", PutPixelDemo, 1, {AtPrompt("  取  点  ／  画  点  演  示")}},
    {"PutImageDemo", PutImageDemo, 1, {AtPrompt("   取  ／  画  映  象  图")}},
    {"Bar3DDemo", Bar3DDemo, 1, {AtPrompt("三    维    框    图    演    示")}},
    {"BarDemo", BarDemo, 1, {AtPrompt("  直方图／条形图演示程序")}},
    {"RandomBars",
     RandomBars,
     1,
     {WhileDrawing("随机条形图 ", kStandardPrompt), AtPrompt("随机条形图 ")}},
    {"ArcDemo",
     ArcDemo,
     1,
     {WhileDrawing(" 画  扇  形  演  示 ", "  按ＥＳＣ退出――按任一键结束    "),
      AtPrompt(" 画  扇  形  演  示 ")}},
    {"CircleDemo",
     CircleDemo,
     1,
     {WhileDrawing("画    圆    演    示", "  按ＥＳＣ退出――按任一键结束"),
      AtPrompt("画    圆    演    示")}},
    {"PieDemo", PieDemo, 1, {AtPrompt("饼  图  演  示  程  序")}},
    // Its own prompt ("按 ＥＳＣ 键  退  出 ...") shows only while it draws, at no wait.
    {"LineRelDemo", LineRelDemo, 1, {AtPrompt("  相对画线／绝对画线演示")}},
    {"LineToDemo", LineToDemo, 1, {AtPrompt(" 相 对 ／ 绝 对 画 线 演 示")}},
    {"LineStyleDemo", LineStyleDemo, 1, {AtPrompt("  予  定  义  的  线  形")}},
    {"UserLineStyleDemo", UserLineStyleDemo, 1, {AtPrompt("用 户 自 定 义 线 形")}},
    {"TextDump", TextDump, 5, FontPages(" 字 符 集")},
    {"TextDemo", TextDemo, 5, FontPages(" 演 示")},
    // The second key is read in text mode.
    {"CRTModeDemo",
     CRTModeDemo,
     3,
     {AtPrompt("设置图形方式／恢复图形方式演示", "按任意键转到文本方式下...", 0),
      AtPrompt("设置图形方式／恢复屏幕方式演示", kStandardPrompt, 2)}},
    {"FillStyleDemo", FillStyleDemo, 1, {AtPrompt("予 定 义 的 填 充 方 式")}},
    {"FillPatternDemo", FillPatternDemo, 1, {AtPrompt("用 户 自 定 义 的 填 充 方 式")}},
    {"PolyDemo",
     PolyDemo,
     1,
     {WhileDrawing(" 画多边形 ／填充多边形演示", "ＥＳＣ 退出──按任意键结束"),
      AtPrompt(" 画多边形 ／填充多边形演示")}},
    {"SayGoodbye", SayGoodbye, 1, {AtPrompt("== 最  后 ==", "  按  任  意  键  退  出")}},
};

// The title and the prompt bar alone, as the frame functions place them.
Frame Expected(const Shown& shown) {
  return DrawnAlone([&shown] {
    setcolor(MaxColors - 1);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtextxy(MaxX / 2, 0, shown.title.c_str());
    rectangle(0, MaxY - 20, MaxX, MaxY);
    outtextxy(MaxX / 2, MaxY - 18, shown.bar.c_str());
  });
}

class ScreenTitlesTest : public ScreenTest,
                         public ::testing::WithParamInterface<std::tuple<int, ScreenTitles>> {};

TEST_P(ScreenTitlesTest, TitleAndPromptBarShowTheirTexts) {
  const auto& [mode, screen] = GetParam();
  EnterMode(static_cast<int16_t>(mode));
  ScheduleKeys(std::vector<int>(static_cast<size_t>(screen.keys), 13), 1);
  std::vector<Frame> polled;
  Script().on_kbhit = [&polled] {
    if (polled.empty()) polled.push_back(CurrentFrame());
  };
  screen.run();
  ASSERT_EQ(Script().prompts.size(), static_cast<size_t>(screen.keys));
  const std::vector<Frame> prompts = Script().prompts;
  ASSERT_EQ(textheight("H"), 8) << "the bands below assume the default font's height";
  for (const Shown& shown : screen.shown) {
    SCOPED_TRACE(shown.source == Shown::kFirstPoll ? std::string("while drawing")
                                                   : "at key " + std::to_string(shown.prompt));
    if (shown.source == Shown::kFirstPoll) {
      ASSERT_FALSE(polled.empty()) << "no drawing loop";
    }
    const Frame& frame = shown.source == Shown::kFirstPoll
                             ? polled.front()
                             : prompts[static_cast<size_t>(shown.prompt)];
    ASSERT_FALSE(frame.text_mode);
    const Frame expected = Expected(shown);
    {
      SCOPED_TRACE("the title above the frame");
      ExpectSamePixels(frame, expected, {0, 0, MaxX, 19});
    }
    {
      SCOPED_TRACE("the prompt bar");
      ExpectSamePixels(frame, expected, {0, MaxY - 20, MaxX, MaxY});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenTitlesTest,
                         ::testing::Combine(::testing::Values(0, 2), ::testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                           return "mode" + std::to_string(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace brix::demo_test
