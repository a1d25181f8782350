// Public fill settings: a classic fill style or the user's 8x8 pattern, and the fill colour.
#include <graphics.h>
#include "platform/graphics/state.h"

using namespace brix::gfx;

void setfillstyle(int pattern, int color) {
  // USER_FILL is chosen only through setfillpattern, which supplies the pattern.
  if (pattern < EMPTY_FILL || pattern >= USER_FILL) {
    set_error(grError);
    return;
  }
  state().fill_style = pattern;
  state().fill_color = color & 0xFF;
}

void setfillpattern(const char* upattern, int color) {
  if (upattern == nullptr) {
    set_error(grError);
    return;
  }
  State& s = state();
  for (size_t i = 0; i < s.user_fill.size(); ++i)
    s.user_fill[i] = static_cast<uint8_t>(upattern[i]);
  s.fill_style = USER_FILL;
  s.fill_color = color & 0xFF;
}
