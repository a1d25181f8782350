// The display without a screen: frames stay in memory (the graphics surface is the frame) and
// keys come byte by byte from a file descriptor or a string. At the end of the input getch
// gives ESC and kbhit reports a key, so a run with too few keys ends at its next prompt; a run
// from a descriptor says on standard error which getch that was. Right after such an ESC kbhit
// reports none once, so a loop that empties the keyboard (while (kbhit()) getch();) ends. A
// keyboard handler (or a program polling port 60h) gets ESC's make and break codes instead,
// again whenever it has taken them. Once a program looks for keys (kbhit, or a keyboard
// handler), keys typed during delay come in as they arrive. A terminal as the key source
// is made raw, as the terminal display does, and put back at exit. A program spinning on kbhit
// sleeps until input comes (poll_throttle.h).
#pragma once

#include <memory>
#include <string_view>

#include "platform/console/byte_key_reader.h"
#include "platform/display/display.h"
#include "platform/display/poll_throttle.h"
#include "platform/display/terminal_session.h"

namespace brix::display {

class HeadlessDisplay final : public Display {
 public:
  // Keys from `fd` (standard input in a real run), unechoed and at once if it is a terminal;
  // the descriptor stays the caller's.
  explicit HeadlessDisplay(int fd);
  // Keys from a string, then the end of input; delay returns at once unless `real_delays`.
  HeadlessDisplay(std::string_view keys, bool real_delays);

  bool key_waiting() override;
  int read_key() override;
  void wait(unsigned milliseconds) override;
  void want_scan_codes(bool wanted) override;

 private:
  bool input_ended() const override { return reader_.ended(); }
  void end_escape_struck() override;
  // Says once, on standard error, who took the end of input's ESC.
  void tell_end(const char* taker);

  console::ByteKeyReader reader_;
  std::unique_ptr<TerminalSession> session_;  // only while the keys come from a terminal
  PollThrottle throttle_;
  bool real_delays_ = true;
  bool tell_end_ = false;          // say who met the end of the input first
  bool end_escape_given_ = false;  // the last getch gave the end of input's ESC
  bool keys_looked_for_ = false;   // delay reads keys from now on
  long key_waits_ = 0;
};

}  // namespace brix::display
