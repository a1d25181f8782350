// The copy of text-mode output on standard output: bytes for a pipe, drawing for a terminal.
#include "platform/console/console_echo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console/conio_console.h"
#include "platform/console/text_screen.h"

namespace {

using brix::console::ConioConsole;
using brix::console::TextScreen;

// What an echo wrote, gathered in memory.
class Captured {
 public:
  // Members are initialised in the order of their declaration, so data_ and size_ must stay ahead
  // of file_: their starting values are then set before open_memstream gets their addresses.
  Captured() : file_(open_memstream(&data_, &size_)) {}
  ~Captured() {
    // Closing comes first because it may still update data_; the buffer is the caller's to free
    // only afterwards.
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
  }
  FILE* file() { return file_; }
  std::string text() {
    // open_memstream brings data_ and size_ up to date only on a flush or close.
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  FILE* file_;
};

TEST(ConsoleEcho, APipeGetsTheProgramsBytesAsTheyAre) {
  Captured out;
  auto echo = brix::console::make_console_echo(out.file(), false, false);
  TextScreen screen;
  ConioConsole console;
  console.attach(&screen, echo.get());
  // The move, the attribute and the later clear_window must leave no trace in a pipe, and 0xC9
  // stays one byte.
  console.go_to(10, 5);
  console.set_attribute(0x4F);
  console.write("Hi\r\n\xC9");
  console.clear_window();
  console.flush();
  EXPECT_EQ(out.text(), "Hi\r\n\xC9");
}

TEST(ConsoleEcho, ATerminalSeesMovesColoursAndThePcCharactersInUtf8) {
  Captured out;
  auto echo = brix::console::make_console_echo(out.file(), true, true);
  TextScreen screen;
  ConioConsole console;
  console.attach(&screen, echo.get());
  console.go_to(10, 5);
  console.set_attribute(0x1E);
  console.write("Hi\xC9");
  console.flush();
  // The escape names the row before the column. Ink 14 becomes 93, background 1 becomes 44, and
  // 0xC9 becomes U+2554 in three bytes.
  EXPECT_EQ(out.text(), "\x1b[5;10H\x1b[0;93;44mHi\xE2\x95\x94\x1b[0m");

  // Three characters from column 10 left the cursor at 13. The colours are sent again because the
  // last flush ended with a reset.
  const std::string before = out.text();
  console.go_to(13, 5);  // where the cursor already is: no move needed
  console.write("!");
  console.flush();
  EXPECT_EQ(out.text().substr(before.size()), "\x1b[0;93;44m!\x1b[0m");
}

TEST(ConsoleEcho, AttributesBecomeTheTerminalsColours) {
  struct Case {
    uint8_t attribute;
    const char* escape;
  };
  // The PC and the terminal number red and blue the other way round: 0x71 has ink 1, blue, which
  // is 34. Inks from 8 up use the 90s, and the top bit adds 5 for blinking, as in 0x8C.
  for (const Case c :
       {Case{0x07, "\x1b[0;37;40m"}, Case{0x0F, "\x1b[0;97;40m"}, Case{0x71, "\x1b[0;34;47m"},
        Case{0x8C, "\x1b[0;5;91;40m"}, Case{0x36, "\x1b[0;33;46m"}}) {
    EXPECT_EQ(brix::console::attribute_escape(c.attribute), c.escape) << int{c.attribute};
  }
}

TEST(ConsoleEcho, AScrolledWindowIsDrawnAgainFromTheScreen) {
  Captured out;
  auto echo = brix::console::make_console_echo(out.file(), true, false);
  TextScreen screen;
  ConioConsole console;
  console.attach(&screen, echo.get());
  ASSERT_TRUE(console.set_window(1, 1, 2, 2));
  console.write("abcde");  // a b / c d, then e scrolls: c d / e _
  console.flush();
  const std::string text = out.text();
  // After ab and cd, the scroll shows as both window rows written afresh, cd and two blanks,
  // before e goes to the start of row 2.
  EXPECT_EQ(text, "\x1b[1;1H\x1b[0;37;40mab\x1b[2;1Hcd\x1b[1;1Hcd\x1b[2;1H  \x1b[2;1He\x1b[0m");
}

}  // namespace
