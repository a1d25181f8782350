// The screens of one pass of the mode loop, in its order, with the names the frames carry.
#pragma once

#include <span>

namespace brix::recorder {

struct Screen {
  int step;          // the step of the mode loop (step 1 enters the mode)
  const char* name;  // the screen function
  void (*run)();
  // How the screen waits: by polling kbhit while it draws (0: only blocking key waits).
  enum class Loop { kNone, kDrawing, kFlight } loop;
};

std::span<const Screen> pass_screens();

}  // namespace brix::recorder
