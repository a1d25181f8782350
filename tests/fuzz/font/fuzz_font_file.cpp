// Stroked-font files of any content: the loader accepts or refuses them without reading out
// of bounds, and whatever it accepts draws in both directions without harm.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/raster/clip.h"
#include "platform/graphics/state.h"
#include "platform/graphics/text/chr_format.h"
#include "platform/graphics/text/stroked_text.h"
#include "tests/support/seams/fresh_graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (brix::test::fresh_screen(64, 48), true);
  (void)ready;
  const auto font = brix::gfx::decode_chr_file({data, size});
  if (!font) return 0;
  std::vector<brix::gfx::RasterGlyphSet> glyph_sets;
  brix::gfx::ResolvedText r;
  r.font = &*font;
  r.glyph_sets = &glyph_sets;
  r.sx = r.sy = {static_cast<int64_t>(size % 7) + 1, 4};
  const brix::gfx::ClipRect clip{2, 2, 61, 45};
  const uint8_t text[] = {'A', 'g', 0xB0, 0xA1, ' ', '~', 0};
  for (int dir : {HORIZ_DIR, VERT_DIR}) {
    r.direction = dir;
    r.horiz = CENTER_TEXT;
    r.vert = CENTER_TEXT;
    brix::gfx::draw_stroked_text(r, 32, 24, text, 15, {brix::gfx::state().surface, clip});
  }
  return 0;
}
