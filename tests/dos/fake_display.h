// A display for dos.h's tests that has what headless lacks: a mouse the test moves and
// presses, and a record of the pointer's visibility, the pointer's moves and the tones.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/display.h"

namespace brix::test {

class FakeDisplay final : public display::Display {
 public:
  bool key_waiting() override { return false; }
  int read_key() override { return 27; }
  void wait(unsigned) override {}
  console::PointerState* pointer() override { return &mouse; }
  void show_pointer(bool shown) override { pointer_shown = shown; }
  void move_pointer(int x, int y) override {
    mouse.x = x;
    mouse.y = y;
    moves.push_back({x, y});
  }
  void tone(unsigned hertz) override { tones.push_back(hertz); }

  console::PointerState mouse;
  bool pointer_shown = true;
  std::vector<std::pair<int, int>> moves;
  std::vector<unsigned> tones;
};

// Makes a fake display active and returns it.
inline FakeDisplay& use_fake_display() {
  auto owned = std::make_unique<FakeDisplay>();
  FakeDisplay& d = *owned;
  display::set_active(std::move(owned));
  return d;
}

}  // namespace brix::test
