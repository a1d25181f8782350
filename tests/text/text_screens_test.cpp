// Every text of the demo in modes 0 (320x200) and 2 (640x480): each screen runs, and each of
// its texts, drawn alone as the demo's frame and screens place it, must show in what the screen
// drew, lie whole inside its window and show every Chinese glyph. One case per screen, so CTest
// runs them side by side.
//
// For a person to look at them, the screens are written as PNG files on request only: set
// BRIX_TEXT_PNG_DIR to a folder, or run `cmake --build build --target text_pngs`, which writes
// them into build/tests/text/png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <graphics.h>
#include "demo/shell/demo.h"
#include "platform/graphics/text/font0_glyphs.h"
#include "platform/snapshot/png_snapshot.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/seams/fresh_graphics.h"
#include "tests/text/text_test_support.h"

namespace {

using brix::demo_test::Frame;
using brix::gfx::ClipRect;
using brix::gfx::state;
using brix::gfx::Viewport;
using namespace brix::test;

// The texts, as the screens are meant to draw them.
const char* const kStandardPrompt = "按ＥＳＣ退出或按任意键...";
const char* const kStatusTitleCard = "Status report before Demostration";
const char* const kStatusTableHeader = " 初 始 化 后 的 状 态 表  ";
const char* const kStatusFormats[17] = {
    "图形设备           : %-20s (%d)",
    "图形模式           : %-20s (%d)",
    "图形分辨率         : ( 0, 0, %d, %d )",
    "当前视窗           : ( %d, %d, %d, %d )",
    "截断               : %s",
    "当前位置           : ( %d, %d )",
    "可得到的颜色数     : %d",
    "当前颜色           : %d",
    "线型               : %s",
    "线厚度             : %d",
    "当前填充方式       : %s",
    "当前填充颜色       : %d",
    "当前字体           : %s",
    "写字方向           : %s",
    "字符大小           : %d",
    "水平调节           : %s",
    "垂直调节           : %s",
};
const char* const kFontNames[5] = {"缺 省 字 体", "矢 量 字 体", "小 字 体", "ScanSerifFont",
                                   "哥 特 式 字 体"};
const char* const kCharSetSuffix = " 字 符 集";
const char* const kDemoSuffix = " 演 示";
const char* const kVerticalLabel0 = "垂直方向─→";
const char* const kHorizontalLabel0 = "水平方向─→";
const char* const kPieHeader = "饼  图  演  示  程  序";
const char* const kPieCaption = "这是一个饼图";
const char* const kBar3DCaption = "这是三维条形图演示";
const char* const kBarCaption = "这是二维条形图";
const char* const kNormalWidth = "正  常  宽  度";
const char* const kThickWidth = "厚   宽   度";
const char* const kInGraphics = "现 在 你 在 图 形 方 式 下...";
const char* const kBackInGraphics = "返  回  图  形  方  式...";
const char* const kFarewell = "这是所有的演示、再见！";

// A screen of the rest, with its title and its own prompt (nullptr: the standard one).
struct ScreenTitle {
  const char* name;
  const char* header;
  const char* prompt;
  void (*run)();
  int keys = 1;  // the key reads of one run
  int wait = 0;  // the key read whose frame holds the texts
  // Where the own prompt shows: while a drawing loop polls the keyboard, or at the wait.
  enum class Prompt { kNowhere, kWhileDrawing, kAtWait } shows = Prompt::kNowhere;
};

using Prompt = ScreenTitle::Prompt;

const ScreenTitle kScreenTitles[] = {
    {"colour", " 颜 色 演 示 程 序", nullptr, ColorDemo},
    {"palette", "  调  色  板  演  示", "  按 任 一 键 继 续 或 ＥＳＣ 退 出", PaletteDemo, 1, 0,
     Prompt::kWhileDrawing},
    {"pixels", "  取  点  ／  画  点  演  示", nullptr, PutPixelDemo},
    {"image", "   取  ／  画  映  象  图", nullptr, PutImageDemo},
    {"bar3d", "三    维    框    图    演    示", nullptr, Bar3DDemo},
    {"bars", "  直方图／条形图演示程序", nullptr, BarDemo},
    {"random_bars", "随机条形图 ", "按ＥＳＣ退出或按任意键...", RandomBars, 1, 0,
     Prompt::kWhileDrawing},
    {"arcs", " 画  扇  形  演  示 ", "  按ＥＳＣ退出――按任一键结束    ", ArcDemo, 1, 0,
     Prompt::kWhileDrawing},
    {"circles", "画    圆    演    示", "  按ＥＳＣ退出――按任一键结束", CircleDemo, 1, 0,
     Prompt::kWhileDrawing},
    // Its own prompt shows only while it draws, at no wait: checked for its fit alone.
    {"linerel", "  相对画线／绝对画线演示", "按 ＥＳＣ 键  退  出   或  任  意  键  继  续",
     LineRelDemo},
    {"lineto", " 相 对 ／ 绝 对 画 线 演 示", nullptr, LineToDemo},
    {"line_styles", "  予  定  义  的  线  形", nullptr, LineStyleDemo},
    {"user_lines", "用 户 自 定 义 线 形", nullptr, UserLineStyleDemo},
    {"crt_before", "设置图形方式／恢复图形方式演示", "按任意键转到文本方式下...", CRTModeDemo, 3, 0,
     Prompt::kAtWait},
    {"crt_after", "设置图形方式／恢复屏幕方式演示", nullptr, CRTModeDemo, 3, 2},
    {"fill_styles", "予 定 义 的 填 充 方 式", nullptr, FillStyleDemo},
    {"fill_patterns", "用 户 自 定 义 的 填 充 方 式", nullptr, FillPatternDemo},
    {"polygons", " 画多边形 ／填充多边形演示", "ＥＳＣ 退出──按任意键结束", PolyDemo, 1, 0,
     Prompt::kWhileDrawing},
    {"farewell", "== 最  后 ==", "  按  任  意  键  退  出", SayGoodbye, 1, 0, Prompt::kAtWait},
};
const int kScreenTitleCount = sizeof kScreenTitles / sizeof kScreenTitles[0];

// What a screen showed: the frame at each key read, and at the first poll of the keyboard.
struct Shown {
  std::vector<Frame> waits;
  std::vector<Frame> polled;
};

struct Mode {
  const char* label;
  int width, height;
  double aspect;  // xasp / yasp as the driver reports it
  int number;
  const char* name;
};

void PrintTo(const Mode& m, std::ostream* os) {
  *os << m.label;
}

constexpr Mode kModes[] = {{"mode0_320x200", 320, 200, 5.0 / 6.0, 0, "320 x 200"},
                           {"mode2_640x480", 640, 480, 1.0, 2, "640 x 480"}};

// The folder the screens go to as PNG files; empty when nobody asked for them.
std::string png_dir() {
  const char* dir = std::getenv("BRIX_TEXT_PNG_DIR");
  return dir != nullptr ? dir : "";
}

// Room around the screen for drawing a text unclipped.
constexpr int kMargin = 320;

struct TextItem {
  TextItem(std::string what_, Viewport vp_, int font_ = DEFAULT_FONT, int dir_ = HORIZ_DIR,
           int size_ = 1, int horiz_ = CENTER_TEXT, int vert_ = TOP_TEXT, int x_ = 0, int y_ = 0,
           std::string text_ = "", int multx_ = 1, int divx_ = 1, int multy_ = 1, int divy_ = 1)
      : what(std::move(what_)),
        vp(vp_),
        font(font_),
        dir(dir_),
        size(size_),
        horiz(horiz_),
        vert(vert_),
        x(x_),
        y(y_),
        text(std::move(text_)),
        multx(multx_),
        divx(divx_),
        multy(multy_),
        divy(divy_) {}
  std::string what;
  Viewport vp;
  int font, dir, size, horiz, vert;
  int x, y;
  std::string text;
  int multx, divx, multy, divy;
};

void apply_style(const TextItem& t) {
  setusercharsize(t.multx, t.divx, t.multy, t.divy);
  settextstyle(t.font, t.dir, t.size);
  settextjustify(t.horiz, t.vert);
  ASSERT_EQ(take_error(), grOk) << t.what;
}

void draw(const TextItem& t, int offset, bool clip) {
  set_view(t.vp.left + offset, t.vp.top + offset, t.vp.right + offset, t.vp.bottom + offset, clip);
  apply_style(t);
  outtextxy(t.x, t.y, t.text.c_str());
}

// Measures in a style, as the demo does before placing a text.
struct Measure {
  int th, tw_m, tw_h;
};
Measure measure(int font, int dir, int size) {
  settextstyle(font, dir, size);
  return {textheight("H"), textwidth("M"), textwidth("H")};
}

std::string gb_glyph_problems(const std::string& text) {
  std::string problems;
  const auto* p = reinterpret_cast<const uint8_t*>(text.c_str());
  for (; *p; ++p) {
    if (!brix::gfx::is_gb_lead(p[0]) || !brix::gfx::is_gb_trail(p[1])) continue;
    const unsigned char* g = brix::gfx::gb2312_glyph(p[0], p[1]);
    bool ink = false;
    for (int i = 0; i < 32; ++i) ink = ink || g[i];
    if (!ink && !(p[0] == 0xA1 && p[1] == 0xA1)) {
      char buf[16];
      std::snprintf(buf, sizeof buf, " %02X%02X", p[0], p[1]);
      problems += buf;
    }
    ++p;
  }
  return problems;
}

class DemoScreen {
 public:
  // `shown` is the frame whose texts are checked; `own_prompt` the one that shows the
  // screen's own prompt (nullptr: no frame at a wait or a poll shows it).
  DemoScreen(const Mode& m, std::string name, const Frame& shown, const Frame* own_prompt = nullptr)
      : mode_(m),
        name_(std::move(name)),
        png_dir_(png_dir()),
        shown_(shown),
        own_prompt_(own_prompt) {}
  int maxx() const { return mode_.width - 1; }
  int maxy() const { return mode_.height - 1; }
  Viewport full() const { return {0, 0, maxx(), maxy(), true}; }
  Viewport main_window() const { return {1, 21, maxx() - 1, maxy() - 24, true}; }
  Viewport status_window() const { return {1, 21, maxx() - 1, maxy() - 21, true}; }

  void header(const std::string& text) {
    TextItem t{"header", full()};
    t.x = maxx() / 2;
    t.text = text;
    check({t}, {0, 0, maxx(), 19}, true);
  }
  // The standard prompt at the wait, or the screen's own while it draws.
  void prompt(const char* text) {
    TextItem t{"prompt", full()};
    t.x = maxx() / 2;
    t.y = maxy() - 18;
    t.text = text ? text : kStandardPrompt;
    // One prompt (45 columns) is wider than a 320-pixel screen; its ends are cut there.
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    const bool fits = textwidth(t.text.c_str()) <= maxx() - 1;
    if (!fits) {
      EXPECT_TRUE(mode_.width == 320 && name_ == "linerel") << name_ << " prompt too wide";
    }
    const Frame* in = text == nullptr ? &shown_ : own_prompt_;
    check_in({t}, {1, maxy() - 19, maxx() - 1, maxy() - 1}, fits, true, in);
  }
  // Texts inside the working window.
  void in_window(const TextItem& t, bool must_fit = true) {
    check({t}, {t.vp.left, t.vp.top, t.vp.right, t.vp.bottom}, must_fit);
  }

  // Draws the items together, clipped: the screen's frame must show them; with must_fit,
  // drawn unclipped they lie inside `window` and clipping lost nothing of them.
  void check(const std::vector<TextItem>& items, const ClipRect& window, bool must_fit,
             bool compare_counts = true) {
    check_in(items, window, must_fit, compare_counts, &shown_);
  }
  // The same, with the frame that must show them (nullptr: none at a wait does).
  void check_in(const std::vector<TextItem>& items, const ClipRect& window, bool must_fit,
                bool compare_counts, const Frame* in) {
    const std::string where = name_ + " " + mode_.label + " " + items.front().what;
    for (const TextItem& t : items)
      EXPECT_EQ(gb_glyph_problems(t.text), "") << where << ": blank glyphs";
    // Both renders always run, so a sanitized build sees every text drawn clipped and not;
    // the screens are only scanned for what is checked.
    brix::test::fresh_screen(mode_.width + 2 * kMargin, mode_.height + 2 * kMargin);
    for (const TextItem& t : items) draw(t, kMargin, false);
    const Ink unclipped = must_fit ? ink() : Ink{};
    const long whole = unclipped.count;
    ClipRect box = unclipped.box;
    box = {box.x0 - kMargin, box.y0 - kMargin, box.x1 - kMargin, box.y1 - kMargin};

    brix::test::fresh_screen(mode_.width, mode_.height);
    for (const TextItem& t : items) draw(t, 0, true);
    // What lies wholly outside the screen draws nothing, alone or in the screen.
    const Frame alone = brix::demo_test::CurrentFrame();
    const bool nothing = ink_count() == 0;
    if (in != nullptr && !(nothing && !must_fit)) {
      EXPECT_TRUE(brix::demo_test::Shows(*in, alone, 255)) << where;
    }
    if (!must_fit) return;
    EXPECT_GT(whole, 0) << where;
    EXPECT_GE(box.x0, window.x0) << where;
    EXPECT_GE(box.y0, window.y0) << where;
    EXPECT_LE(box.x1, window.x1) << where;
    EXPECT_LE(box.y1, window.y1) << where;
    if (compare_counts) {
      EXPECT_EQ(ink_count(), whole) << where << ": glyphs lost to clipping";
    }
  }

  // Writes the screen when PNG files were asked for.
  void write_png() {
    if (png_dir_.empty()) return;
    std::filesystem::create_directories(png_dir_);
    const std::string path = png_dir_ + "/" + mode_.label + "_" + name_ + ".png";
    EXPECT_TRUE(brix::snapshot::write_png(path, shown_.surface, shown_.palette)) << path;
  }

  const Mode& mode() const { return mode_; }

 private:
  Mode mode_;
  std::string name_;
  std::string png_dir_;
  const Frame& shown_;
  const Frame* own_prompt_;
};

// A mode and one screen of it: a title, a font, or an entry of kScreenTitles.
using ModeAnd = std::tuple<Mode, int>;

template <typename Param>
class TextsOf : public brix::demo_test::ScreenTest, public ::testing::WithParamInterface<Param> {
 protected:
  // Runs the screens in the mode, one after the other as the mode loop does, a key at every
  // read and one poll of the keyboard before each.
  Shown Run(std::initializer_list<void (*)()> screens, int keys) {
    EnterMode(static_cast<int16_t>(mode().number));
    brix::demo_test::ScheduleKeys(std::vector<int>(static_cast<size_t>(keys), 13), 1);
    Shown shown;
    brix::demo_test::Script().on_kbhit = [&shown] {
      if (shown.polled.empty()) shown.polled.push_back(brix::demo_test::CurrentFrame());
    };
    for (void (*screen)() : screens) screen();
    shown.waits = brix::demo_test::Script().prompts;
    EXPECT_EQ(shown.waits.size(), static_cast<size_t>(keys));
    shown.waits.resize(static_cast<size_t>(keys));
    return shown;
  }
  const Mode& mode() const {
    if constexpr (std::is_same_v<Param, Mode>)
      return this->GetParam();
    else
      return std::get<0>(this->GetParam());
  }
  int index() const { return std::get<1>(this->GetParam()); }
};

class DemoTexts : public TextsOf<Mode> {};
class FontScreenTexts : public TextsOf<ModeAnd> {};
class OtherScreenTexts : public TextsOf<ModeAnd> {};

TEST_P(DemoTexts, TitleCard) {
  const Mode& m = mode();
  const std::string name = m.name;
  const Shown shown = Run({MyReportStatus}, 1);
  DemoScreen s(m, "title_card", shown.waits[0]);
  s.header(kStatusTitleCard);
  TextItem t{"mode title", s.main_window(), TRIPLEX_FONT, HORIZ_DIR, 4, CENTER_TEXT, BOTTOM_TEXT};
  t.x = s.maxx() / 2;
  t.y = s.maxy() / 2 - 16;
  t.text = name.substr(0, 10) + " DEMO";
  s.in_window(t);
  s.prompt(nullptr);
  s.write_png();
}

TEST_P(DemoTexts, StatusTable) {
  const Mode& m = mode();
  // After the title card, as in a pass: the table shows the settings its prompt left.
  const Shown shown = Run({MyReportStatus, ReportStatus}, 2);
  DemoScreen s(m, "status_table", shown.waits[1]);
  s.header(kStatusTableHeader);
  const Viewport sv = s.status_window();
  char lines[17][140];
  std::snprintf(lines[0], 140, kStatusFormats[0], "BRIX256", GraphDriver);
  std::snprintf(lines[1], 140, kStatusFormats[1], m.name, m.number);
  std::snprintf(lines[2], 140, kStatusFormats[2], s.maxx(), s.maxy());
  std::snprintf(lines[3], 140, kStatusFormats[3], sv.left, sv.top, sv.right, sv.bottom);
  std::snprintf(lines[4], 140, kStatusFormats[4], "ON");
  std::snprintf(lines[5], 140, kStatusFormats[5], 0, 0);
  std::snprintf(lines[6], 140, kStatusFormats[6], 256);
  std::snprintf(lines[7], 140, kStatusFormats[7], 255);
  std::snprintf(lines[8], 140, kStatusFormats[8], "SolidLn");
  std::snprintf(lines[9], 140, kStatusFormats[9], 1);
  std::snprintf(lines[10], 140, kStatusFormats[10], "EmptyFill");
  std::snprintf(lines[11], 140, kStatusFormats[11], 0);
  std::snprintf(lines[12], 140, kStatusFormats[12], kFontNames[0]);
  std::snprintf(lines[13], 140, kStatusFormats[13], "HorizDir");
  std::snprintf(lines[14], 140, kStatusFormats[14], 1);
  std::snprintf(lines[15], 140, kStatusFormats[15], "CenterText");
  std::snprintf(lines[16], 140, kStatusFormats[16], "TopText");
  const Viewport vp = s.main_window();
  for (int i = 0; i < 17; ++i) {
    TextItem t{"status line " + std::to_string(i + 1),
               vp,
               DEFAULT_FONT,
               HORIZ_DIR,
               1,
               LEFT_TEXT,
               TOP_TEXT,
               10,
               8 + 18 * i,
               lines[i]};
    // On 320x200 the table is longer than the window (17 lines 18 apart) and its long lines
    // are wider (40 columns of 8 dots from x = 10): what lies outside is cut there
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    const bool fits =
        10 + textwidth(lines[i]) <= vp.right - vp.left + 1 && t.y + 16 <= vp.bottom - vp.top + 1;
    if (m.width >= 640) {
      EXPECT_TRUE(fits) << t.what;
    }
    s.in_window(t, fits);
  }
  s.prompt(nullptr);
  s.write_png();
}

TEST_P(FontScreenTexts, CharacterSetScreen) {
  const Mode& m = mode();
  const int cga_sizes[5] = {1, 3, 7, 3, 3}, norm_sizes[5] = {1, 4, 7, 4, 4};
  const int font = index();
  const Shown shown = Run({TextDump}, 5);
  DemoScreen s(m, "charset_font" + std::to_string(font), shown.waits[static_cast<size_t>(font)]);
  s.header(std::string(kFontNames[font]) + kCharSetSuffix);
  const Viewport vp = s.main_window();
  const int wwidth = vp.right - vp.left, lwidth = 8;
  const int size = font == 0 ? 1 : (s.maxy() < 200 ? cga_sizes[font] : norm_sizes[font]);
  const Measure me = measure(font, HORIZ_DIR, size);
  std::vector<TextItem> chars;
  int x = 2, y = 3;
  for (int ch = font == 0 ? 0 : 33; ch <= (font == 0 ? 255 : 126); ++ch) {
    const std::string one(ch ? 1 : 0, static_cast<char>(ch));
    if (ch) {
      chars.push_back({"char " + std::to_string(ch), vp, font, HORIZ_DIR, size, LEFT_TEXT, TOP_TEXT,
                       x, y, one});
      settextstyle(font, HORIZ_DIR, size);
      x += textwidth(one.c_str());
    }
    if (x + lwidth > wwidth) {
      x = 2;
      y += me.th + 3;
    }
  }
  // The wrap test lets the last glyph of a line start up to 8 dots before the edge: a
  // wide stroked glyph may cross it there. Vertically everything must fit.
  settextstyle(font, HORIZ_DIR, size);
  const int overhang = font == 0 ? 0 : textwidth("W");
  s.check(chars, {vp.left, vp.top, vp.right + overhang, vp.bottom}, true, font == 0);
  s.prompt(nullptr);
  s.write_png();
}

TEST_P(FontScreenTexts, TextDemoScreen) {
  const Mode& m = mode();
  const int charsize[5] = {1, 3, 7, 3, 4};
  const int font = index();
  const Shown shown = Run({TextDemo}, 5);
  DemoScreen s(m, "textdemo_font" + std::to_string(font), shown.waits[static_cast<size_t>(font)]);
  s.header(std::string(kFontNames[font]) + kDemoSuffix);
  const Viewport vp = s.main_window();
  Measure v = measure(font, VERT_DIR, charsize[font]);
  TextItem vert{"vertical label", vp, font, VERT_DIR, charsize[font], CENTER_TEXT, BOTTOM_TEXT};
  vert.x = 2 * v.tw_m;
  vert.y = vp.bottom - 2 * v.th - (font == 0 ? 10 : 0);
  vert.text = font == 0 ? kVerticalLabel0 : "Vertical";
  s.in_window(vert);

  const Measure h = measure(font, HORIZ_DIR, charsize[font]);
  TextItem horiz{"horizontal label", vp,       font,       HORIZ_DIR, charsize[font],
                 LEFT_TEXT,          TOP_TEXT, 2 * h.tw_m, 2};
  horiz.text = font == 0 ? kHorizontalLabel0 : "Horizontal";
  s.in_window(horiz);

  const int x = (vp.right - vp.left) / 2;
  int y = h.th, last_h = 0;
  for (int i = 1; i <= 4; ++i) {
    const int size = font == 2 ? i + 3 : i;
    last_h = measure(font, HORIZ_DIR, size).th;
    y += last_h;
    TextItem cap{"size caption " + std::to_string(size),
                 vp,
                 font,
                 HORIZ_DIR,
                 size,
                 CENTER_TEXT,
                 CENTER_TEXT,
                 x,
                 y,
                 "Size " + std::to_string(size)};
    s.in_window(cap);
  }
  if (font > 0) {
    y += last_h / 2;
    TextItem user{"user size",
                  vp,
                  font,
                  HORIZ_DIR,
                  USER_CHAR_SIZE,
                  CENTER_TEXT,
                  TOP_TEXT,
                  (vp.right - vp.left) / 2,
                  y,
                  "User Defined Size",
                  5,
                  6,
                  3,
                  2};
    s.in_window(user);
  }
  s.prompt(nullptr);
  s.write_png();
}

TEST_P(DemoTexts, PieChartTexts) {
  const Mode& m = mode();
  const Shown shown = Run({PieDemo}, 1);
  DemoScreen s(m, "pie", shown.waits[0]);
  s.header(kPieHeader);
  const Viewport vp = s.main_window();
  const int xc = (vp.right - vp.left) / 2, yc = (vp.bottom - vp.top) / 2 + 20;
  int radius = (vp.bottom - vp.top) / 3;
  const double piesize = (vp.bottom - vp.top) / 4.0;
  while (radius * m.aspect < piesize) ++radius;
  const int lradius = radius + radius / 5;

  TextItem caption{"caption",   vp,       DEFAULT_FONT,       VERT_DIR, 2,
                   CENTER_TEXT, TOP_TEXT, s.maxx() / 2 - 250, 56,       kPieCaption};
  // 250 pixels left of the middle is off a 320-pixel screen: the caption shows from 640 on
  s.in_window(caption, m.width >= 640);

  const struct {
    double radians;
    int horiz, vert;
    const char* text;
  } labels[] = {{0.7853975, LEFT_TEXT, BOTTOM_TEXT, "25 %"},
                {1.97222038888, RIGHT_TEXT, BOTTOM_TEXT, "12.5 %"},
                {3.14159, RIGHT_TEXT, CENTER_TEXT, "25 %"},
                {5.11381038888, LEFT_TEXT, TOP_TEXT, "37.5 %"}};
  for (const auto& l : labels) {
    TextItem t{std::string("label ") + l.text, vp, TRIPLEX_FONT, HORIZ_DIR, 1, l.horiz, l.vert};
    t.x = xc + static_cast<int>(std::cos(l.radians) * lradius);
    t.y = yc - static_cast<int>(std::sin(l.radians) * lradius * m.aspect);
    t.text = l.text;
    s.in_window(t);
  }
  s.prompt(nullptr);
  s.write_png();
}

TEST_P(OtherScreenTexts, OtherScreen) {
  const Mode& m = mode();
  const ScreenTitle& st = kScreenTitles[index()];
  const Shown shown = Run({st.run}, st.keys);
  const bool while_drawing = st.shows == Prompt::kWhileDrawing;
  ASSERT_FALSE(while_drawing && shown.polled.empty()) << "the drawing loop never polled";
  const Frame& wait = shown.waits[static_cast<size_t>(st.wait)];
  DemoScreen s(m, st.name, wait,
               while_drawing                 ? &shown.polled[0]
               : st.shows == Prompt::kAtWait ? &wait
                                             : nullptr);
  s.header(st.header);
  const Viewport vp = s.main_window();
  const std::string name = st.name;
  const int cx = (vp.right - vp.left) / 2, cy = (vp.bottom - vp.top) / 2;
  if (name == "bar3d" || name == "bars")
    s.in_window({"caption", vp, DEFAULT_FONT, HORIZ_DIR, 2, CENTER_TEXT, TOP_TEXT, s.maxx() / 2, 6,
                 name == "bars" ? kBarCaption : kBar3DCaption});
  if (name == "line_styles") {
    const int step = (vp.right - vp.left) / 11;
    s.in_window({"normal width", vp, DEFAULT_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT, 35, 10,
                 kNormalWidth});
    s.in_window({"thick width", vp, DEFAULT_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT, 35 + 6 * step,
                 10, kThickWidth});
  }
  if (name == "crt_before" || name == "crt_after")
    s.in_window({"centre text", vp, DEFAULT_FONT, HORIZ_DIR, 1, CENTER_TEXT, CENTER_TEXT, cx, cy,
                 name == "crt_before" ? kInGraphics : kBackInGraphics});
  if (name == "farewell")  // ten glyphs of 32 dots: one pixel too wide for 320
    s.in_window(
        {"farewell", vp, DEFAULT_FONT, HORIZ_DIR, 2, CENTER_TEXT, CENTER_TEXT, cx, cy, kFarewell},
        m.width >= 640);
  s.prompt(st.prompt);
  s.write_png();
}

INSTANTIATE_TEST_SUITE_P(Modes, DemoTexts, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.label); });

// Test names: the mode's label, then the font or screen.
std::string font_case_name(const ::testing::TestParamInfo<ModeAnd>& info) {
  return std::string(std::get<0>(info.param).label) + "_font" +
         std::to_string(std::get<1>(info.param));
}
std::string screen_case_name(const ::testing::TestParamInfo<ModeAnd>& info) {
  return std::string(std::get<0>(info.param).label) + "_" +
         kScreenTitles[std::get<1>(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(Modes, FontScreenTexts,
                         ::testing::Combine(::testing::ValuesIn(kModes), ::testing::Range(0, 5)),
                         font_case_name);
INSTANTIATE_TEST_SUITE_P(Modes, OtherScreenTexts,
                         ::testing::Combine(::testing::ValuesIn(kModes),
                                            ::testing::Range(0, kScreenTitleCount)),
                         screen_case_name);

}  // namespace
