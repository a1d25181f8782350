// The program's standard streams while in graphics: standard output drawn on the picture as the
// PC's BIOS teletype drew it, where a display someone looks at says so, its bytes on standard
// output as before unless that carries the picture; a terminal's standard input read as lines
// typed at the display, echoed on the picture; both untouched headless and outside graphics.
#include <conio.h>
#include <graphics.h>
#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/graphics/state.h"
#include "platform/graphics/text/font0_glyphs.h"
#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/headless.h"

namespace {

namespace gfx = brix::gfx;
using Where = brix::display::Display::ScreenStdout;

// A display that asks for standard output's text in the given place (in text mode in
// `text_where`, by default as the terminal), with keys typed at it (then Enter, again and again).
class LookedAtDisplay final : public brix::display::Display {
 public:
  LookedAtDisplay(Where where, std::string keys, Where text_where)
      : where_(where), text_where_(text_where), keys_typed_(std::move(keys)) {}
  // Turns false when the script runs out, although read_key still answers with Enter, so a line
  // being read always comes to an end.
  bool key_waiting() override { return !keys_typed_.empty(); }
  int read_key() override {
    if (keys_typed_.empty()) return '\r';
    // The cast keeps bytes above 127 from becoming negative key codes.
    const int key = static_cast<unsigned char>(keys_typed_.front());
    keys_typed_.erase(0, 1);
    return key;
  }
  // Returns at once, so the tests spend no time in delays.
  void wait(unsigned) override {}
  Where screen_stdout() const override { return in_text_mode() ? text_where_ : where_; }

 private:
  Where where_, text_where_;
  std::string keys_typed_;
};

LookedAtDisplay& use_display(Where where, std::string keys = "",
                             Where text_where = Where::kStdoutOnly) {
  auto owned = std::make_unique<LookedAtDisplay>(where, std::move(keys), text_where);
  // The reference is taken before ownership passes to set_active, and it must not be used once
  // another display has replaced this one.
  LookedAtDisplay& d = *owned;
  brix::display::set_active(std::move(owned));
  return d;
}

// initgraph as a program calls it, on a built-in driver.
void enter_graphics(int driver, int mode) {
  brix::test::reset_graphics();
  // initgraph takes pointers, so it is given this function's own copies of driver and mode.
  initgraph(&driver, &mode, "");
  // A failing ASSERT returns from this helper only; the calling test goes on.
  ASSERT_EQ(graphresult(), grOk);
}

// The 8 x 8 cell at `column`, `row` holds the glyph of `c` in colour `ink` on colour 0.
std::string cell_fault(int column, int row, unsigned char c, int ink) {
  const gfx::Surface& s = gfx::state().surface;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int expected = (gfx::kFont0Glyphs8[c][y] & (0x80 >> x)) ? ink : 0;
      const int got = s.row(row * 8 + y)[column * 8 + x];
      if (got != expected)
        return "cell " + std::to_string(column) + "," + std::to_string(row) + " pixel " +
               std::to_string(x) + "," + std::to_string(y) + " is " + std::to_string(got) +
               ", not " + std::to_string(expected) + " of '" + std::string(1, char(c)) + "'";
    }
  return "";
}

// Counts the pixels that are not colour 0; a result of 0 means that nothing was drawn.
long ink_on_screen() {
  const gfx::Surface& s = gfx::state().surface;
  long ink = 0;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) ink += s.row(y)[x] != 0;
  return ink;
}

class GraphicsStdout : public ::testing::Test {
 protected:
  // Runs even after a failed ASSERT, so the next test does not start inside this one's graphics or
  // with its display.
  void TearDown() override {
    closegraph();
    brix::test::use_headless("");
  }
};

TEST_F(GraphicsStdout, TheCLibrarysOutputIsDrawnAtTheCursorAndStaysOnStandardOutput) {
  use_display(Where::kPictureAndStdout);
  ::testing::internal::CaptureStdout();
  enter_graphics(VGA, VGAHI);
  std::printf("Hi\t%s\n", "X");
  std::puts("ok");
  std::putchar('!');
  // The carriage return goes back to the '!', A replaces it, BS steps back and B replaces A. Cell
  // 0,2 therefore ends as B, though the captured bytes hold the whole sequence.
  std::fputs("\rA\bB", stdout);
  gotoxy(5, 10);  // conio's cursor is the teletype's
  std::fwrite("Z", 1, 1, stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Hi\tX\nok\n!\rA\bBZ")
      << "the program's bytes, unchanged";

  // Light grey (colour 7), DOS's new line for '\n' and its tab stops every 8 columns.
  for (const auto& [column, row, c] : std::vector<std::tuple<int, int, unsigned char>>{{0, 0, 'H'},
                                                                                       {1, 0, 'i'},
                                                                                       {2, 0, ' '},
                                                                                       {7, 0, ' '},
                                                                                       {8, 0, 'X'},
                                                                                       {0, 1, 'o'},
                                                                                       {1, 1, 'k'},
                                                                                       {0, 2, 'B'},
                                                                                       {4, 9, 'Z'}})
    EXPECT_EQ(cell_fault(column, row, c, 7), "");
  // Z was put at column 5, so the cursor that conio reports has moved on to 6.
  EXPECT_EQ(wherex(), 6);
  EXPECT_EQ(wherey(), 10);
}

TEST_F(GraphicsStdout, CppCoutIsDrawnTooUnlessTheProgramGaveItAFileOfItsOwn) {
  use_display(Where::kPictureAndStdout);
  ::testing::internal::CaptureStdout();
  enter_graphics(VGA, VGAHI);
  std::cout << "Score " << 42 << std::endl;
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Score 42\n");
  EXPECT_EQ(cell_fault(6, 0, '4', 7), "");
  EXPECT_EQ(cell_fault(7, 0, '2', 7), "");
  closegraph();

  std::stringstream log;
  // cout gets its own buffer before graphics start, which is how a program sends its output to a
  // file.
  std::streambuf* const standard = std::cout.rdbuf(log.rdbuf());
  enter_graphics(VGA, VGAHI);
  std::cout << "kept";
  closegraph();
  // The standard buffer has to come back before log is destroyed, or cout would keep a dangling
  // pointer.
  std::cout.rdbuf(standard);
  EXPECT_EQ(log.str(), "kept");
  EXPECT_EQ(ink_on_screen(), 0);
}

TEST_F(GraphicsStdout, WhereStandardOutputCarriesThePictureTheTextIsOnlyDrawn) {
  use_display(Where::kPictureOnly);
  ::testing::internal::CaptureStdout();
  enter_graphics(VGA, VGAHI);
  std::printf("Hi\n");
  console_printf("log\n");  // the program's messages of its own stay standard output's
  // The bytes of printf are absent here because they went to the picture alone.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "log\n");
  EXPECT_EQ(cell_fault(0, 0, 'H', 7), "");
  // Row 1 is where the text would have appeared, since "Hi" ended with a new line.
  EXPECT_EQ(cell_fault(0, 1, ' ', 7), "") << "console_printf draws nothing in graphics";
}

TEST_F(GraphicsStdout, HeadlessAndOutsideGraphicsStandardOutputStaysTheProgramsOwn) {
  // The stdout pointer itself is exchanged on entering graphics, so comparing it with this copy
  // shows whose stream is in use.
  FILE* const own = stdout;
  use_display(Where::kStdoutOnly);
  ::testing::internal::CaptureStdout();
  enter_graphics(VGA, VGAHI);
  EXPECT_EQ(stdout, own);
  std::printf("Hi\n");
  EXPECT_EQ(ink_on_screen(), 0);
  closegraph();

  // In text mode this display uses the default kStdoutOnly, which is why restorecrtmode is
  // expected to bring the program's own stream back.
  use_display(Where::kPictureAndStdout);
  enter_graphics(VGA, VGAHI);
  EXPECT_NE(stdout, own);
  restorecrtmode();
  EXPECT_EQ(stdout, own) << "text mode: the program's stdout again";
  std::printf("text\n");
  setgraphmode(VGAHI);
  EXPECT_NE(stdout, own) << "graphics again";
  closegraph();
  EXPECT_EQ(stdout, own);
  std::printf("after\n");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Hi\ntext\nafter\n");
}

TEST_F(GraphicsStdout, TextWrapsAtTheRightEdgeAndTheScreenScrollsAtTheBottom) {
  use_display(Where::kPictureOnly);
  enter_graphics(VGA, VGAHI);  // 80 x 60 cells
  // Two cells are left on the last line: a and b fill them, the screen scrolls, and c starts the
  // new bottom row. The line feed below scrolls once more, taking a from row 58 to 57.
  gotoxy(79, 60);
  std::printf("abc");
  EXPECT_EQ(cell_fault(78, 58, 'a', 7), "") << "the screen moved up a row";
  EXPECT_EQ(cell_fault(79, 58, 'b', 7), "");
  EXPECT_EQ(cell_fault(0, 59, 'c', 7), "");
  std::printf("\n");
  EXPECT_EQ(cell_fault(78, 57, 'a', 7), "");
  EXPECT_EQ(cell_fault(0, 58, 'c', 7), "");
  EXPECT_EQ(cell_fault(0, 59, ' ', 7), "") << "the row that came free is blank";

  closegraph();
  brix::test::fresh_screen(4, 4);  // not one whole cell: nothing to draw in, nothing drawn
  gfx::observer()->graphics_entered(0);
  // The tab and the line feed are included because both depend on the number of cells, which is
  // zero here.
  std::printf("x\ty\nz");
  EXPECT_EQ(ink_on_screen(), 0);
}

TEST_F(GraphicsStdout, FewColourModesKeepWhatTheirColoursHoldOfColourSeven) {
  struct Case {
    int driver, mode, ink;
  };
  // The ink is 7 cut to the bits a pixel has: 7 & 1 = 1 with two colours, 7 & 3 = 3 with four, and
  // 7 unchanged with 256.
  for (const Case& c : {Case{CGA, CGAHI, 1}, Case{CGA, CGAC1, 3}, Case{IBM8514, IBM8514LO, 7}}) {
    use_display(Where::kPictureOnly);
    enter_graphics(c.driver, c.mode);
    std::printf("W");
    EXPECT_EQ(cell_fault(0, 0, 'W', c.ink), "") << "driver " << c.driver << " mode " << c.mode;
    closegraph();
  }
}

// Standard input on a terminal (a pseudo-terminal's far end) for one test, or on a pipe holding
// `piped`; the test's own comes back at the end.
class StdinFor {
 public:
  explicit StdinFor(bool terminal, const std::string& piped = "") : saved_(stdin) {
    int fds[2];
    if (terminal) {
      // openpty gives the master end first and the terminal end second. The swapped arguments make
      // fds[0] the end to read from, as it is with pipe.
      EXPECT_EQ(openpty(&fds[1], &fds[0], nullptr, nullptr, nullptr), 0);
    } else {
      EXPECT_EQ(pipe(fds), 0);
      // Nothing reads yet, so the text has to fit in the pipe's buffer, as these short strings do.
      EXPECT_EQ(write(fds[1], piped.data(), piped.size()), static_cast<ssize_t>(piped.size()));
    }
    // Stays open for the whole test: closing the master end would hang up the terminal. With a
    // pipe it also means that reading past the text waits instead of reporting the end.
    other_end_ = fds[1];
    own_ = fdopen(fds[0], "r");
    stdin = own_;
  }
  ~StdinFor() {
    // stdin is pointed back before own_ is closed, so it does not name a closed stream.
    stdin = saved_;
    std::fclose(own_);
    close(other_end_);
  }
  FILE* stream() const { return own_; }

 private:
  FILE* saved_;
  FILE* own_ = nullptr;
  int other_end_ = -1;
};

// The script is built with an explicit length because the zero byte that begins the extended key
// would otherwise end it.
TEST_F(GraphicsStdout, ATerminalsLinesAreTypedAtThePictureAndEchoedThere) {
  // ESC takes back the line so far, BS a character; an extended key (Up) does nothing.
  use_display(Where::kPictureAndStdout, std::string("Ada\x1b"
                                                    "Alan Turing\r"
                                                    "\0H4x\b2\r",
                                                    22));
  StdinFor terminal(true);
  ::testing::internal::CaptureStdout();
  enter_graphics(VGA, VGAHI);
  // Standard input was a terminal, so entering graphics has put another stream in its place.
  EXPECT_NE(stdin, terminal.stream());
  char name[40] = "";
  ASSERT_NE(std::fgets(name, sizeof name, stdin), nullptr);
  // Enter arrives as a line feed, as a terminal would deliver it, and "Ada" is gone because ESC
  // cancelled it.
  EXPECT_STREQ(name, "Alan Turing\n");
  std::printf("N? ");
  int n = 0;
  EXPECT_EQ(std::scanf("%d", &n), 1);
  // The keys after Up are 4, x, BS and 2, and the BS removes the x.
  EXPECT_EQ(n, 42);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "N? ") << "the echo is the screen's alone";
  // The blank after each text checks that the cell beyond it is empty, and in the second row that
  // no x is left there.
  const std::string rows[] = {"Alan Turing ", "N? 42 "};
  for (int row = 0; row < 2; ++row)
    for (int column = 0; column < static_cast<int>(rows[row].size()); ++column)
      EXPECT_EQ(cell_fault(column, row, static_cast<unsigned char>(rows[row][column]), 7), "");
  EXPECT_EQ(wherey(), 3) << "Enter ends the line on the screen too";
  closegraph();
  EXPECT_EQ(stdin, terminal.stream()) << "out of graphics the program's own stdin again";
}

TEST_F(GraphicsStdout, AfterRestorecrtmodeAWindowShowsTheTextOnItsTextScreen) {
  // The third argument asks for the text screen as well, so leaving graphics does not end the
  // drawing of standard output as it does with the default.
  LookedAtDisplay& d = use_display(Where::kPictureAndStdout, "7\r", Where::kPictureAndStdout);
  StdinFor terminal(true);
  ::testing::internal::CaptureStdout();
  enter_graphics(VGA, VGAHI);
  restorecrtmode();
  std::printf("Results:\t%d\n", 5);
  int n = 0;
  EXPECT_EQ(std::scanf("%d", &n), 1);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Results:\t5\n");
  // "Results:" fills columns 0 to 7, so the tab moves on to the next stop, column 16, leaving
  // eight blanks.
  EXPECT_EQ(d.text_screen().row_text(0), "Results:        5");
  EXPECT_EQ(d.text_screen().row_text(1), "7") << "the line typed, echoed";
  setgraphmode(VGAHI);
  std::printf("G");
  EXPECT_EQ(cell_fault(0, 0, 'G', 7), "") << "graphics again: the cells";
}

TEST_F(GraphicsStdout, ControlZAtTheStartOfALineEndsTheInputAndControlCTheProgram) {
  use_display(Where::kPictureOnly, "\x1a");
  StdinFor terminal(true);
  enter_graphics(VGA, VGAHI);
  EXPECT_EQ(std::getchar(), EOF);
  closegraph();

  // This style runs the test binary afresh for the child, so the child repeats the test from its
  // start up to the statement below.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // getchar waits for a complete line, so it is still reading when the control character follows
  // the 1 and the 2, and the signal must end the process there.
  EXPECT_EXIT(
      {
        use_display(Where::kPictureOnly, "12\x03");
        enter_graphics(VGA, VGAHI);
        std::getchar();
      },
      testing::KilledBySignal(SIGINT), "");
}

TEST_F(GraphicsStdout, PipedStandardInputAndHeadlessRunsKeepTheirOwn) {
  struct Case {
    Where where;
    bool terminal;
  };
  // Each case lacks one of the two conditions: a display that shows the text but piped input, then
  // a terminal but a display that leaves the streams alone.
  for (const Case& c : {Case{Where::kPictureAndStdout, false}, Case{Where::kStdoutOnly, true}}) {
    use_display(c.where, "9\r");
    // The pipe holds 7 and the display's keys hold 9, so the number read tells which source was
    // used. The terminal case ignores the 7.
    StdinFor input(c.terminal, "7\n");
    enter_graphics(VGA, VGAHI);
    EXPECT_EQ(stdin, input.stream());
    // Nothing is written to the terminal, so a read in that case would wait for ever.
    if (!c.terminal) {
      int n = 0;
      EXPECT_EQ(std::scanf("%d", &n), 1);
      EXPECT_EQ(n, 7) << "the pipe's line";
    }
    closegraph();
  }
}

}  // namespace
