#include "platform/console/vga_font.h"

#include <cstring>

#include "platform/console/vga_glyphs.h"

namespace brix::console {

VgaFont::VgaFont() {
  for (int code = 0; code < 256; ++code)
    std::memcpy(glyphs_[code].data(), kVgaGlyphs16[code], kHeight);
}

void render_text_screen(const TextScreen& screen, const VgaFont& font, gfx::Surface& surface) {
  constexpr uint8_t kInk = 7;
  const int width = TextScreen::kColumns * VgaFont::kWidth;
  const int height = TextScreen::kRows * VgaFont::kHeight;
  if (surface.width != width || surface.height != height) surface.resize(width, height);
  for (int row = 0; row < TextScreen::kRows; ++row) {
    for (int col = 0; col < TextScreen::kColumns; ++col) {
      const auto& g = font.glyph(screen.at(col, row));
      for (int y = 0; y < VgaFont::kHeight; ++y) {
        uint8_t* out = surface.row(row * VgaFont::kHeight + y) + col * VgaFont::kWidth;
        for (int x = 0; x < VgaFont::kWidth; ++x) out[x] = (g[y] & (0x80 >> x)) ? kInk : 0;
      }
    }
  }
  for (int y = VgaFont::kHeight - 3; y < VgaFont::kHeight - 1; ++y) {
    uint8_t* out = surface.row(screen.cursor_row() * VgaFont::kHeight + y) +
                   screen.cursor_column() * VgaFont::kWidth;
    std::memset(out, kInk, VgaFont::kWidth);
  }
}

const gfx::Palette256& text_screen_palette() {
  static const gfx::Palette256 palette = [] {
    gfx::Palette256 p{};
    p[7] = {0xAA, 0xAA, 0xAA};
    return p;
  }();
  return palette;
}

}  // namespace brix::console
