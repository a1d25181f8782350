// What a classic program showed, for the corpus test. Linked into each program beside the
// library, with the linker wrapping getch, delay and closegraph, it looks at the visible frame
// when the program waits for a key or leaves graphics, and at most every 50 ms of its delays
// (an animation's frames are alike, and looking costs a pass over the frame even under the
// sanitizers), and at exit writes what it saw to the file
// named by CLASSIC_FRAME_REPORT (and the frame with the most ink, as a PNG, to
// CLASSIC_FRAME_PNG). Without those variables it only passes the calls on.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "platform/graphics/pages.h"
#include "platform/graphics/state.h"
#include "platform/snapshot/png_snapshot.h"

extern "C" int __real_getch(void);
extern "C" void __real_delay(unsigned milliseconds);
extern "C" void __real_closegraph(void);

namespace {

using brix::gfx::Palette256;
using brix::gfx::Surface;

struct FrameFacts {
  long ink = 0;         // pixels not of colour 0
  int colours = 0;      // distinct colour numbers
  int rgb_colours = 0;  // distinct colours as shown, through the palette
};

FrameFacts facts_of(const Surface& frame, const Palette256& palette) {
  long count[256] = {};
  for (uint8_t p : frame.pixels) count[p]++;
  FrameFacts f;
  f.ink = static_cast<long>(frame.pixels.size()) - count[0];
  std::set<int> shown;
  for (int i = 0; i < 256; i++) {
    if (count[i] == 0) continue;
    f.colours++;
    shown.insert(palette[i].r << 16 | palette[i].g << 8 | palette[i].b);
  }
  f.rgb_colours = static_cast<int>(shown.size());
  return f;
}

struct Witness {
  long looks = 0;
  FrameFacts last, most;
  int width = 0, height = 0;
  Surface richest;
  Palette256 richest_palette{};
  std::chrono::steady_clock::time_point last_look{};

  // A look while the program only waits a while: skipped within 50 ms of the last one.
  void glance() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_look < std::chrono::milliseconds(50)) return;
    look();
  }

  void look() {
    const brix::gfx::State& s = brix::gfx::state();
    if (std::getenv("CLASSIC_FRAME_REPORT") == nullptr || !s.initialized || s.text_mode) return;
    last_look = std::chrono::steady_clock::now();
    const Surface& frame = brix::gfx::visible_frame();
    last = facts_of(frame, s.palette);
    if (looks++ == 0) std::atexit([] { witness().report(); });
    width = frame.width;
    height = frame.height;
    if (last.ink > most.ink) {
      most.ink = last.ink;
      richest = frame;
      richest_palette = s.palette;
    }
    if (last.colours > most.colours) most.colours = last.colours;
  }

  void report() const {
    if (const char* png = std::getenv("CLASSIC_FRAME_PNG"); png != nullptr && most.ink > 0)
      brix::snapshot::write_png(png, richest, richest_palette);
    FILE* f = std::fopen(std::getenv("CLASSIC_FRAME_REPORT"), "w");
    if (f == nullptr) return;
    std::fprintf(f, "looks %ld\nsize %dx%d\nmost_ink %ld\nmost_colours %d\n", looks, width, height,
                 most.ink, most.colours);
    std::fprintf(f, "last_ink %ld\nlast_colours %d\nlast_rgb_colours %d\n", last.ink, last.colours,
                 last.rgb_colours);
    std::fclose(f);
  }

  static Witness& witness() {
    static Witness* w = new Witness;  // outlives the program's own exit handlers
    return *w;
  }
};

}  // namespace

extern "C" int __wrap_getch(void) {
  Witness::witness().look();
  return __real_getch();
}

extern "C" void __wrap_delay(unsigned milliseconds) {
  Witness::witness().glance();
  __real_delay(milliseconds);
}

extern "C" void __wrap_closegraph(void) {
  Witness::witness().look();
  __real_closegraph();
}
