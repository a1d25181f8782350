// The display in a text terminal: frames drawn by TerminalPicture (pixels or symbols), fitted
// to the terminal with the mode's 4:3 shape, redrawn where the picture changed, whole after a
// resize, at most 30 times a second and never faster than the terminal takes the output or than
// a fifth of a core allows. A program spinning on kbhit sleeps between frames
// (poll_throttle.h). Keys come raw from standard input.
//
// Frames are drawn by the program's thread at its console calls. While the program is away from
// them (away_watch.h: computing, or blocked in getchar or sleep), a presenter thread of the
// display's own draws them instead, from a copy of the frame (frame_copy.h), at most 20 times a
// second; it never reads keys. One lock keeps the two from drawing at once.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/console/byte_key_reader.h"
#include "platform/display/away_watch.h"
#include "platform/display/display.h"
#include "platform/display/frame_copy.h"
#include "platform/display/frame_pacer.h"
#include "platform/display/poll_throttle.h"
#include "platform/display/quiet_thread.h"
#include "platform/display/terminal_session.h"

namespace brix::display {

class TerminalPicture;

class TerminalDisplay final : public Display {
 public:
  TerminalDisplay();
  ~TerminalDisplay() override;

  void graphics_entered(int mode) override;
  void text_mode_entered() override;
  void graphics_closed() override;
  bool key_waiting() override;
  int read_key() override;
  void wait(unsigned milliseconds) override;
  // The picture is on standard output: its text goes into the picture, which the display's own
  // thread shows while the program is away. In text mode the terminal is the terminal again.
  ScreenStdout screen_stdout() const override {
    return text_mode_ ? ScreenStdout::kStdoutOnly : ScreenStdout::kPictureOnly;
  }

 private:
  bool input_ended() const override { return reader_.ended(); }

  // What a frame is drawn from: the live frame (the program's thread) or a copy (the presenter).
  struct Source {
    const gfx::Surface& frame;
    const gfx::Palette256& palette;
    uint32_t content_serial, palette_serial;
  };

  // The program's thread, holding lock_: takes a resize into account and redraws if the picture
  // changed and a frame is due; true if it drew.
  bool service();
  // Holding lock_: clears the screen for a whole redraw after a resize.
  void take_resize(bool from_presenter);
  bool draw(const Source& source, bool from_presenter);
  bool picture_shown() const { return session_ && !text_mode_; }
  bool pending(uint32_t content_serial, uint32_t palette_serial) const;
  Source live() const;
  // Waits up to `timeout_ms` (-1: without limit) for keys, a resize or a continue.
  void wait_for_input(int timeout_ms);
  // Around getch's and delay's waits.
  void enter_wait();
  void leave_wait();

  // The presenter thread's loop, and one frame of it.
  void present_while_away();
  void show_while_away();
  void stop_presenter();

  console::ByteKeyReader reader_;
  PollThrottle throttle_;

  std::mutex lock_;  // the picture and the session: one thread draws at a time
  std::unique_ptr<TerminalSession> session_;
  std::unique_ptr<TerminalPicture> picture_;
  FramePacer pacer_{33};
  uint32_t shown_content_serial_ = 0, shown_palette_serial_ = 0;
  // The presenter's copy is on the screen: it may have caught a drawing call half done, so the
  // program's thread draws its own frame at its next console call.
  bool shown_copy_ = false;
  bool dirty_ = true;
  int shape_width_ = 4, shape_height_ = 3;

  AwayWatch away_;
  FrameCopy away_copy_;        // the presenter's
  bool copy_unshown_ = false;  // the copy changed since the presenter last drew it
  std::mutex presenter_lock_;
  std::condition_variable presenter_wake_;
  bool stopping_ = false;
  QuietThread presenter_;
};

}  // namespace brix::display
