// What the window's own thread and the program's thread share: everything here but the atomics
// is guarded by `lock`. The window's thread makes every SDL call (the window, its events, the
// tone, the pointer); the program's thread hands it pictures and tasks and takes the keys, scan
// codes and mouse events it collected.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/console/key_codes.h"
#include "platform/display/away_watch.h"
#include "platform/display/frame_copy.h"

namespace brix::display {

// A move of the mouse, in pixels of the frame shown, or a button pressed or released there.
struct PointerEvent {
  enum class Kind { kMove, kPress, kRelease };
  Kind kind = Kind::kMove;
  int x = 0, y = 0;
  int frame_width = 0, frame_height = 0;
  int button = -1;  // 0 left, 1 right, 2 middle
};

// A picture the program's thread hands over to be shown.
struct HandedPicture {
  FrameCopy picture;  // pixels, palette and the serials they were taken at
  int shape_width = 4, shape_height = 3;
  bool text = false;  // the text screen rather than the graphics frame
  // Counts the program's writes of the pixels; 0 in a copy the window's thread took itself.
  uint64_t pixels_version = 0;
};

struct WindowLink {
  std::mutex lock;
  // The program's thread sleeps on this for keys, mouse events, a closed window, a task done.
  std::condition_variable program_wake;

  // From the window's thread.
  std::vector<console::Key> keys;
  std::vector<uint8_t> scan_codes;
  std::vector<PointerEvent> pointer;
  bool closed = false;  // the user closed the window

  // From the program's thread.
  // The window's thread sleeps on this while no window is open.
  std::condition_variable window_wake;
  std::deque<std::function<void()>> tasks;
  HandedPicture handed;
  bool handed_fresh = false;
  bool stop = false;

  std::atomic<bool> scan_codes_wanted{false};
  std::atomic<unsigned> keyboard_flags{0};
  std::atomic<uint64_t> frames_presented{0};
  std::atomic<bool> close_taken{false};
  AwayWatch away;
};

}  // namespace brix::display
