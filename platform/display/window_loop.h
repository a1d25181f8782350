// The window's own thread: it opens SDL's video, owns the window, pumps its events into the
// link (keys, scan codes, the mouse), plays the tone, and shows the pictures the program's
// thread hands over, scaled with crisp pixels in the mode's shape, only when they changed or
// the window was exposed. While the program is away from its console calls (away_watch.h) it
// copies the frame itself and shows it, at most 20 times a second. SDL is used from this
// thread alone.
//
// The window follows each mode's size until the user sizes it; then that size stays. Alt+Enter
// toggles fullscreen, Alt+I whole multiples only, Print Screen writes a screenshot; these keys
// never reach the program. A closed window goes to the program's thread, which ends the program
// as ESC at a prompt does; if it does not come to a console call within 200 ms, this thread
// ends the program with status 1 itself.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/display/frame_scaler.h"
#include "platform/display/quiet_thread.h"
#include "platform/display/tone_output.h"
#include "platform/display/window_link.h"

namespace brix::display {

enum class WindowCommand : int;

class WindowLoop {
 public:
  explicit WindowLoop(WindowLink& link) : link_(link) {}
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  // Starts the thread, which opens SDL's video; false, with the thread ended, when no display
  // server answers.
  bool start();
  // The display's refresh interval in milliseconds.
  int refresh_interval_ms() const { return refresh_interval_ms_; }

  // Runs `task` on the window's thread, in order with the others: post does not wait for it,
  // call does and gives back its result.
  void post(std::function<void()> task);
  template <typename F>
  auto call(F f) -> decltype(f()) {
    std::packaged_task<decltype(f())()> task(std::move(f));
    auto done = task.get_future();
    post([&task] { task(); });
    return done.get();
  }
  // Wakes the window's thread wherever it waits (after a change to the link).
  void wake();

  // Tasks, on the window's thread. open_window: the window for a frame of `width` x `height`
  // shown as `shape_width` x `shape_height`; false if none could be made.
  bool open_window(int width, int height, int shape_width, int shape_height);
  void close_window();
  std::string title() const;
  void show_pointer(bool shown);
  void move_pointer(int x, int y);
  void tone(unsigned hertz) { tone_.set(hertz); }

 private:
  void run(std::promise<bool>& ready);
  bool open_video();
  void loop();
  // Holding the link's lock: the picture the program handed becomes the one shown.
  void take_handed();
  void handle_events();
  void handle(const SDL_Event& event);
  // Sleeps until something happens or the clock says to look again; true if something did.
  bool wait_for_something(int64_t now_ns);
  // The pointer at window pixel (x, y), as a frame pixel of what is shown.
  void pointer_at(int x, int y, PointerEvent::Kind kind, int button);
  void command(WindowCommand which);
  void present();
  void draw_into(SDL_Surface* out, bool whole);
  void show_while_away(int64_t now_ns);
  // The program did not take the closed window: ends it from here.
  void end_if_close_not_taken(int64_t now_ns);

  WindowLink& link_;
  QuietThread thread_;
  int refresh_interval_ms_ = 16;
  uint32_t wake_event_ = 0;
  std::mutex wake_lock_;  // SDL_PushEvent only while SDL's events are up
  bool events_up_ = false;

  SDL_Window* window_ = nullptr;
  SDL_Surface* staging_ = nullptr;  // for a window whose pixels are not 32 bits wide
  int requested_width_ = 0, requested_height_ = 0;
  bool user_sized_ = false;  // the user gave the window its size: it stays
  bool fullscreen_ = false;
  bool whole_multiples_ = false;
  bool swallow_text_ = false;  // the text of a key the window kept
  bool dirty_ = true;          // exposed, resized or switched: draw the whole window again

  HandedPicture front_;  // what the window shows
  bool shown_text_ = false;
  int shown_width_ = 0, shown_height_ = 0;
  std::vector<uint32_t> table_ = std::vector<uint32_t>(256);
  Placement placement_;
  int mapped_frame_width_ = 0, mapped_frame_height_ = 0;
  std::vector<int> columns_, rows_;

  int64_t next_away_frame_ns_ = 0;
  int64_t closed_at_ns_ = 0;
  ToneOutput tone_;
};

}  // namespace brix::display
