#include "tests/text/text_test_support.h"

#include <algorithm>
#include <cstring>

namespace brix::test {

void set_view(int left, int top, int right, int bottom, bool clip) {
  gfx::state().viewport = {left, top, right, bottom, clip};
}

int take_error() {
  const int e = gfx::state().error;
  gfx::state().error = grOk;
  return e;
}

namespace {

// Each pixel that is not 0, in order. Screens in these tests are mostly blank, so whole zero
// words are skipped: a sanitized debug build scans a 1280 x 1120 canvas in about a millisecond.
template <typename OnInk>
void for_each_ink(const gfx::Surface& s, OnInk on_ink) {
  const uint8_t* p = s.pixels.data();
  const size_t n = s.pixels.size();
  for (size_t i = 0; i < n;) {
    uint64_t word = 1;
    if (i + sizeof word <= n) std::memcpy(&word, p + i, sizeof word);
    if (word == 0) {
      i += sizeof word;
      continue;
    }
    for (const size_t end = std::min(n, i + sizeof word); i < end; ++i)
      if (p[i]) on_ink(static_cast<int>(i % s.width), static_cast<int>(i / s.width));
  }
}

}  // namespace

long ink_count() {
  long count = 0;
  for_each_ink(gfx::state().surface, [&count](int, int) { ++count; });
  return count;
}

gfx::ClipRect ink_box() {
  return ink().box;
}

Ink ink() {
  const gfx::Surface& s = gfx::state().surface;
  Ink ink{0, {s.width, s.height, -1, -1}};
  for_each_ink(s, [&ink](int x, int y) {
    ++ink.count;
    ink.box.x0 = std::min(ink.box.x0, x);
    ink.box.y0 = std::min(ink.box.y0, y);
    ink.box.x1 = std::max(ink.box.x1, x);
    ink.box.y1 = std::max(ink.box.y1, y);
  });
  return ink;
}

std::string picture(int x0, int y0, int x1, int y1) {
  const gfx::Surface& s = gfx::state().surface;
  std::string out;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) out += s.row(y)[x] ? '#' : '.';
    out += '\n';
  }
  return out;
}

}  // namespace brix::test
