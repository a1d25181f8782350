// Settings of the classic library that change no pixels: the aspect ratio circles are drawn
// with, the size of the fill buffer, and the memory hooks a program may replace.
#include <cstdlib>

#include <graphics.h>
#include "platform/graphics/state.h"

using namespace brix::gfx;

void setaspectratio(int xasp, int yasp) {
  // A ratio of zero or less has no circle to describe (and would divide by zero).
  if (xasp <= 0 || yasp <= 0) return set_error(grError);
  State& s = state();
  s.aspect_x = xasp;
  s.aspect_y = yasp;
}

unsigned setgraphbufsize(unsigned bufsize) {
  Context& c = context();
  const unsigned old = c.graph_buf_size;
  c.graph_buf_size = bufsize;
  return old;
}

// Weak, so a program's own definitions take their place as the classic library allowed.
__attribute__((weak)) void* _graphgetmem(unsigned size) {
  return std::malloc(size);
}

__attribute__((weak)) void _graphfreemem(void* ptr, unsigned size) {
  (void)size;
  std::free(ptr);
}
