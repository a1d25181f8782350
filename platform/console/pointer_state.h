// The mouse as a display sees it: the position in frame pixels, the buttons held, and per button
// the presses and releases since they were last counted, with where the last of each happened.
#pragma once

#include <array>

namespace brix::console {

struct PointerButton {
  int presses = 0, releases = 0;
  int press_x = 0, press_y = 0;
  int release_x = 0, release_y = 0;
};

struct PointerState {
  static constexpr int kButtons = 3;  // left, right, middle: bits 0, 1, 2 of `buttons`

  int x = 0, y = 0;
  int frame_width = 640, frame_height = 480;  // of the frame the position is in
  unsigned buttons = 0;
  int motion_x = 0, motion_y = 0;  // movement not yet counted, in frame pixels
  std::array<PointerButton, kButtons> button{};

  void moved_to(int new_x, int new_y) {
    motion_x += new_x - x;
    motion_y += new_y - y;
    x = new_x;
    y = new_y;
  }
  void pressed(int b) {
    if (b < 0 || b >= kButtons) return;
    buttons |= 1u << b;
    PointerButton& s = button[static_cast<size_t>(b)];
    ++s.presses;
    s.press_x = x;
    s.press_y = y;
  }
  void released(int b) {
    if (b < 0 || b >= kButtons) return;
    buttons &= ~(1u << b);
    PointerButton& s = button[static_cast<size_t>(b)];
    ++s.releases;
    s.release_x = x;
    s.release_y = y;
  }
};

}  // namespace brix::console
