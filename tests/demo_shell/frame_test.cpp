// The frame every screen shares: the settings each function leaves, the pixels it draws, and
// the prompt's handling of keys.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "demo/shell/demo.h"
#include "tests/support/screen_fixture.h"

namespace brix::demo_test {
namespace {

// Both rectangles are in screen coordinates. For 640 x 480, MaxY is 479, so the bottoms are 479 -
// 8 - 16 = 455 and 479 - 8 - 13 = 458.
struct FrameCase {
  int width, height;
  Rect main_viewport;    // what MainWindow leaves
  Rect prompt_viewport;  // what StatusLine and Pause leave
};

// th = 8 (font 0, size 1): MainWindow leaves (1, th + 13, MaxX - 1, MaxY - th - 16),
// StatusLine (1, th + 13, MaxX - 1, MaxY - th - 13).
const FrameCase kFrameCases[] = {
    {640, 480, {1, 21, 638, 455}, {1, 21, 638, 458}},
    {320, 200, {1, 21, 318, 175}, {1, 21, 318, 178}},
    {1024, 768, {1, 21, 1022, 743}, {1, 21, 1022, 746}},
};

// GoogleTest finds this overload through the namespace of FrameCase and prints the screen size
// instead of raw bytes when a case fails.
void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.width << "x" << c.height;
}

// Setting a viewport moves the current position to its origin, so (0, 0) is expected along with
// the edges, and clipping must be on.
void ExpectViewport(Rect expected) {
  viewporttype vp;
  getviewsettings(&vp);
  EXPECT_EQ(vp.left, expected.left);
  EXPECT_EQ(vp.top, expected.top);
  EXPECT_EQ(vp.right, expected.right);
  EXPECT_EQ(vp.bottom, expected.bottom);
  EXPECT_NE(vp.clip, 0);
  EXPECT_EQ(getx(), 0);
  EXPECT_EQ(gety(), 0);
}

// These settings are the same after MainWindow, StatusLine and Pause, whatever style was in force
// before: default font at size 1, centred horizontally with the top as reference, thin solid
// lines, highest colour.
void ExpectFrameText() {
  textsettingstype text;
  gettextsettings(&text);
  EXPECT_EQ(text.font, 0);
  EXPECT_EQ(text.direction, 0);
  EXPECT_EQ(text.charsize, 1);
  EXPECT_EQ(text.horiz, 1);
  EXPECT_EQ(text.vert, 2);
  linesettingstype line;
  getlinesettings(&line);
  EXPECT_EQ(line.linestyle, 0);
  EXPECT_EQ(line.thickness, 1);
  EXPECT_EQ(getcolor(), MaxColors - 1);
}

// Every pixel of the rectangle outline (screen coordinates) has the colour.
void ExpectOutline(const Frame& f, Rect r, int colour) {
  // A failed ASSERT returns from this helper only, so one wrong pixel gives one message and the
  // calling test goes on.
  for (int x = r.left; x <= r.right; ++x) {
    ASSERT_EQ(f.at(x, r.top), colour) << "top edge at x " << x;
    ASSERT_EQ(f.at(x, r.bottom), colour) << "bottom edge at x " << x;
  }
  for (int y = r.top; y <= r.bottom; ++y) {
    ASSERT_EQ(f.at(r.left, y), colour) << "left edge at y " << y;
    ASSERT_EQ(f.at(r.right, y), colour) << "right edge at y " << y;
  }
}

class FrameTest : public ScreenTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, MainWindowDrawsHeaderAndBorderAndLeavesWorkingViewport) {
  const FrameCase c = GetParam();
  EnterScreen(c.width, c.height);
  // An unusual fill style, set beforehand so that any change made by MainWindow shows up in the
  // check below.
  setfillstyle(5, 3);
  MainWindow("Frame");
  ExpectViewport(c.main_viewport);
  ExpectFrameText();
  fillsettingstype fill;
  getfillsettings(&fill);
  EXPECT_EQ(fill.pattern, 5) << "MainWindow leaves the fill style alone";
  EXPECT_EQ(fill.color, 3);

  const Frame f = CurrentFrame();
  // The frame's top row is th + 12 = 20, one above the viewport. At the bottom, the viewport stops
  // four rows short of the frame: 455 against 459 on a 480-row screen.
  ExpectOutline(f, {0, 20, MaxX, MaxY - 20}, MaxColors - 1);
  // "Frame" is 40 pixels wide, centred on MaxX / 2, top on row 0.
  const Rect header = ColouredArea(f, {0, 0, MaxX, 19}, MaxColors - 1);
  // ColouredArea returns right < left when it finds nothing, which could slip through some of the
  // bounds below. They are limits rather than exact edges, because glyphs need not fill their
  // 8-pixel cells.
  ASSERT_LE(header.left, header.right) << "the header is drawn";
  EXPECT_GE(header.left, MaxX / 2 - 20);
  EXPECT_LE(header.right, MaxX / 2 + 19);
  EXPECT_GE(header.top, 0);
  EXPECT_LE(header.bottom, 7);
  // The inside must be blank: MaxX - 1 columns by MaxY - 41 rows, or 638 x 438 = 279444 pixels at
  // 640 x 480.
  EXPECT_EQ(CountColour(f, {1, 21, MaxX - 1, MaxY - 21}, 0), (MaxX - 1) * (MaxY - 41));
}

TEST_P(FrameTest, StatusLineBlanksTheStripAndLeavesThePromptViewport) {
  const FrameCase c = GetParam();
  EnterScreen(c.width, c.height);
  // Colour 7 covers the whole screen first, so both a strip that was not blanked and damage to the
  // row above it can be seen.
  setfillstyle(1, 7);
  bar(0, 0, MaxX, MaxY);
  StatusLine("Prompt");
  ExpectViewport(c.prompt_viewport);
  ExpectFrameText();
  fillsettingstype fill;
  getfillsettings(&fill);
  // Blanking the strip leaves the empty fill with colour 0 in force; the status table test relies
  // on finding exactly these values.
  EXPECT_EQ(fill.pattern, 0);
  EXPECT_EQ(fill.color, 0);

  const Frame f = CurrentFrame();
  const Rect bar_rect{0, MaxY - 20, MaxX, MaxY};
  ExpectOutline(f, bar_rect, MaxColors - 1);
  EXPECT_EQ(CountColour(f, {0, MaxY - 21, MaxX, MaxY - 21}, 7), MaxX + 1) << "row above the bar";
  // Inside the bar: the prompt text (top at MaxY - th - 10) and blank background.
  const Rect inside{1, MaxY - 19, MaxX - 1, MaxY - 1};
  // Six characters of 8 pixels make 48, so the text must lie within 24 pixels to either side of
  // the centre and within eight rows.
  const Rect text = ColouredArea(f, inside, MaxColors - 1);
  ASSERT_LE(text.left, text.right) << "the prompt is drawn";
  EXPECT_GE(text.top, MaxY - 18);
  EXPECT_LE(text.bottom, MaxY - 11);
  EXPECT_GE(text.left, MaxX / 2 - 24);
  EXPECT_LE(text.right, MaxX / 2 + 23);
  // Only background and text colours may remain inside. Any leftover pixel of colour 7 makes the
  // sum fall short of the area, which is 638 x 19 = 12122 at 640 x 480.
  const int inside_pixels = (inside.right - inside.left + 1) * (inside.bottom - inside.top + 1);
  EXPECT_EQ(CountColour(f, inside, 0) + CountColour(f, inside, MaxColors - 1), inside_pixels);
}

INSTANTIATE_TEST_SUITE_P(Modes, FrameTest, ::testing::ValuesIn(kFrameCases), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

using FrameFunctionTest = ScreenTest;

// The height is measured before the style is reset: the frame follows th = 16, with its bottom at
// 479 - 28 = 451, yet ExpectFrameText finds size 1 afterwards.
TEST_F(FrameFunctionTest, MainWindowMeasuresTheLetterHeightOfTheStyleItFinds) {
  EnterScreen(640, 480);
  changetextstyle(0, 0, 2);  // th = 16: frame at th + 12 = 28
  MainWindow("Big");
  ExpectViewport({1, 29, 638, 447});
  ExpectFrameText();
  ExpectOutline(CurrentFrame(), {0, 28, 639, 451}, MaxColors - 1);
}

TEST_F(FrameFunctionTest, DrawBorderOutlinesTheCurrentViewport) {
  EnterScreen(320, 200);
  setcolor(3);
  // A dotted, thick line is set on purpose; DrawBorder must replace it, or the outline would have
  // gaps and extra pixels.
  setlinestyle(1, 0, 3);
  setviewport(40, 30, 200, 150, 1);
  DrawBorder();
  EXPECT_EQ(getcolor(), MaxColors - 1);
  linesettingstype line;
  getlinesettings(&line);
  EXPECT_EQ(line.linestyle, 0);
  EXPECT_EQ(line.thickness, 1);
  const Frame f = CurrentFrame();
  ExpectOutline(f, {40, 30, 200, 150}, MaxColors - 1);
  // The viewport is 161 columns by 121 rows. The side edges count 119 rows each so that corners
  // are not counted twice, giving 560 pixels and ruling out stray ones elsewhere.
  EXPECT_EQ(CountColour(f, {0, 0, 319, 199}, MaxColors - 1), 2 * 161 + 2 * 119);
}

TEST_F(FrameFunctionTest, PauseShowsThePromptReadsOneKeyAndClears) {
  EnterScreen(640, 480);
  MainWindow("Frame");
  Script().keys = {'a'};
  Pause();
  ASSERT_EQ(Script().prompts.size(), 1u);
  // This frame was taken when the key was read, so it still holds the prompt that Pause erases
  // before it returns.
  const Frame& prompt = LastPrompt();
  ExpectOutline(prompt, {0, 459, 639, 479}, 255);
  EXPECT_GT(CountColour(prompt, {1, 461, 638, 476}, 255), 0) << "prompt text";
  ExpectViewport({1, 21, 638, 458});
  ExpectFrameText();
  // Pause clears the whole screen, including the frame MainWindow drew outside the working
  // viewport.
  EXPECT_EQ(CountColour(CurrentFrame(), {0, 0, 639, 479}, 0), 640 * 480);
}

TEST_F(FrameFunctionTest, PauseConsumesBothCodesOfAnExtendedKey) {
  EnterScreen(640, 480);
  MainWindow("Frame");
  // An extended key arrives as 0 followed by a scan code. The 'n' behind it must stay queued, or
  // one press would skip two screens.
  Script().keys = {0, 72, 'n'};
  Pause();
  ASSERT_EQ(Script().keys.size(), 1u) << "the scan code belongs to the same key";
  EXPECT_EQ(Script().keys.front(), 'n');
  Script().keys.clear();
  EXPECT_EQ(CountColour(CurrentFrame(), {0, 0, 639, 479}, 0), 640 * 480);
}

TEST_F(FrameFunctionTest, PauseEndsTheProgramOnEscWithStatus1) {
  EnterScreen(640, 480);
  MainWindow("Frame");
  // The exit happens in a child process, so the parent's script still holds this key and must be
  // emptied by hand before TearDown checks it.
  Script().keys = {27};
  EXPECT_EXIT(Pause(), ::testing::ExitedWithCode(1), "");
  Script().keys.clear();
}

TEST_F(FrameFunctionTest, GprintfMovesTheCursorByLetterHeightPlusTwo) {
  EnterScreen(640, 480);
  // Left and top justification make (x, y) the corner of the text, which the pixel bounds below
  // depend on.
  settextjustify(0, 2);
  int16_t x = 10;
  int16_t y = 8;
  EXPECT_EQ(gprintf(&x, &y, "%d-%s", 42, "ab"), 5);
  // Each call adds th + 2 to y and leaves x alone: 8 + 10 = 18, then 28, then 28 + 18 = 46 at size
  // 2.
  EXPECT_EQ(y, 18);
  EXPECT_EQ(x, 10);
  gprintf(&x, &y, "again");
  EXPECT_EQ(y, 28);
  changetextstyle(0, 0, 2);
  gprintf(&x, &y, "big");
  EXPECT_EQ(y, 46) << "th is measured in the style in force";

  const Frame f = CurrentFrame();
  // The area stops at row 17 because the second line starts at row 18.
  const Rect first = ColouredArea(f, {0, 0, 639, 17}, 255);
  ASSERT_LE(first.left, first.right);
  EXPECT_GE(first.left, 10);
  EXPECT_LE(first.right, 10 + 5 * 8 - 1);
  EXPECT_GE(first.top, 8);
  EXPECT_LE(first.bottom, 15);
}

TEST_F(FrameFunctionTest, GprintfCutsTextLongerThanItsBuffer) {
  EnterScreen(640, 480);
  const std::string long_text(300, 'x');
  int16_t x = 0;
  int16_t y = 0;
  // The result counts the characters kept, 139 of 300, and the cursor still moves down by just one
  // line.
  EXPECT_EQ(gprintf(&x, &y, "%s", long_text.c_str()), 139);
  EXPECT_EQ(y, 10);
}

// A stale error must be dropped before the font is selected; otherwise it would be taken for a
// failed load, which ends the program.
TEST_F(FrameFunctionTest, ChangeTextStyleDiscardsAnErrorLeftPending) {
  EnterScreen(640, 480);
  setgraphmode(99);  // refused: records an error and keeps the mode
  changetextstyle(0, 0, 3);
  EXPECT_EQ(graphresult(), grOk);
  textsettingstype text;
  gettextsettings(&text);
  EXPECT_EQ(text.charsize, 3);
}

// A folder holding only the given font file content (or no font file), as the current one.
class FontFolder {
 public:
  // A null pointer means no font file, while an empty string still creates an empty one. The
  // previous folder is remembered for the destructor.
  explicit FontFolder(const std::string* trip_content) {
    char pattern[] = "/tmp/brix_fonts_XXXXXX";
    path_ = mkdtemp(pattern);
    if (trip_content != nullptr) {
      std::ofstream(path_ / "TRIP.CHR", std::ios::binary) << *trip_content;
    }
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  // The current path moves back before the folder is deleted, so the process is never left in a
  // removed directory and the next case starts from the old one.
  ~FontFolder() {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path path_, old_;
};

struct BadFontCase {
  const char* name;
  bool present;
  std::string content;
};

// Contents with embedded zero bytes pass an explicit length, since a string built from a bare
// literal stops at the first zero.
const BadFontCase kBadFonts[] = {
    {"missing", false, ""},
    {"empty", true, ""},
    {"magic only", true, std::string("PK\x08\x08", 4)},
    {"text", true, "not a font file at all, just some words\n"},
    {"header cut short", true,
     std::string("PK\x08\x08"
                 "BRIX stroked font\x1a\x80\x00TRIP",
                 28)},
    {"offsets beyond the end", true,
     std::string("PK\x08\x08"
                 "x\x1a\x80\x00TRIP\xff\xff\x01\x00",
                 16) +
         std::string(112, '\0') +
         std::string("+\xff\x7f\x00\x20\xff\xff\x00\x28\x00\xf0TRIP\x00", 17)},
};

TEST_F(FrameFunctionTest, ChangeTextStyleEndsTheProgramWhenAFontCannotBeLoaded) {
  EnterScreen(640, 480);
  for (const BadFontCase& c : kBadFonts) {
    SCOPED_TRACE(c.name);
    FontFolder folder(c.present ? &c.content : nullptr);
    Script().echo = stderr;  // death tests read the child's stderr
    EXPECT_EXIT(changetextstyle(1, 0, 1), ::testing::ExitedWithCode(1), " Graphics System Error: ");
  }
}

}  // namespace
}  // namespace brix::demo_test
