// The screens of one pass of the mode loop, in its order, with the names the frames carry.
#pragma once

#include <span>

namespace brix::recorder {

struct Screen {
  int step;          // the step of the mode loop (step 1 enters the mode)
  const char* name;  // the screen function
  void (*run)();
  // Whether the screen draws until kbhit reports a key: not at all, in a drawing loop, or in
  // the saucer flight (one poll per move).
  enum class Loop { kNone, kDrawing, kFlight } loop;
};

std::span<const Screen> pass_screens();

}  // namespace brix::recorder
