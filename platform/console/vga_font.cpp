/*
 * Turns the text screen's cells into palette indices and builds the palette that goes with them.
 * render_text_screen writes only indices 0-15, taken from the cell attributes, and
 * text_screen_palette scans the same attributes with the same masks, so each index drawn has its
 * colour set. Both must split an attribute alike.
 */
#include "platform/console/vga_font.h"

#include <cstring>

#include "platform/console/vga_glyphs.h"

namespace brix::console {

VgaFont::VgaFont() {
  for (int code = 0; code < 256; ++code)
    std::memcpy(glyphs_[code].data(), kVgaGlyphs16[code], kHeight);
}

void render_text_screen(const TextScreen& screen, const VgaFont& font, gfx::Surface& surface) {
  const int width = TextScreen::kColumns * VgaFont::kWidth;
  const int height = TextScreen::kRows * VgaFont::kHeight;
  if (surface.width != width || surface.height != height) surface.resize(width, height);
  for (int row = 0; row < TextScreen::kRows; ++row) {
    for (int col = 0; col < TextScreen::kColumns; ++col) {
      const auto& g = font.glyph(screen.at(col, row));
      const uint8_t attribute = screen.attribute_at(col, row);
      // Bit 7, the blink bit, is masked off: 0x9E gives ink 14 on paper 1.
      const uint8_t ink = attribute & 0x0F, paper = (attribute >> 4) & 0x07;
      for (int y = 0; y < VgaFont::kHeight; ++y) {
        uint8_t* out = surface.row(row * VgaFont::kHeight + y) + col * VgaFont::kWidth;
        for (int x = 0; x < VgaFont::kWidth; ++x) out[x] = (g[y] & (0x80 >> x)) ? ink : paper;
      }
    }
  }
  if (!screen.cursor_visible()) return;
  // The cursor takes the ink of the cell it stands on, a colour the palette scan has already
  // counted.
  const uint8_t cursor_ink =
      screen.attribute_at(screen.cursor_column(), screen.cursor_row()) & 0x0F;
  // Glyph rows 13 and 14 of 0-15, drawn last so that they cover the character.
  for (int y = VgaFont::kHeight - 3; y < VgaFont::kHeight - 1; ++y) {
    uint8_t* out = surface.row(screen.cursor_row() * VgaFont::kHeight + y) +
                   screen.cursor_column() * VgaFont::kWidth;
    std::memset(out, cursor_ink, VgaFont::kWidth);
  }
}

gfx::Palette256 text_screen_palette(const TextScreen& screen) {
  // The sixteen colours of the PC's text mode, as 8-bit intensities.
  static const std::array<gfx::Rgb, 16> colours = [] {
    std::array<gfx::Rgb, 16> c{};
    for (int i = 0; i < 16; ++i) {
      // Bit 3 raises both levels by 0x55: colour 4 is AA 00 00, colour 12 is FF 55 55.
      const uint8_t low = (i & 8) ? 0x55 : 0x00, high = (i & 8) ? 0xFF : 0xAA;
      c[i] = {(i & 4) ? high : low, (i & 2) ? high : low, (i & 1) ? high : low};
    }
    // The rule above gives AA AA 00 for colour 6; halving green makes it AA 55 00.
    c[6].g = 0x55;  // brown, not dark yellow
    return c;
  }();
  // Only the colours on the screen are set, so a screen of plain text keeps the palette of
  // plain text (black and light grey) that recorded frames were made with.
  std::array<bool, 16> used{};
  // Entry 0 counts as used even if no cell has it.
  used[0] = true;
  for (int row = 0; row < TextScreen::kRows; ++row) {
    for (int col = 0; col < TextScreen::kColumns; ++col) {
      const uint8_t attribute = screen.attribute_at(col, row);
      used[attribute & 0x0F] = true;
      used[(attribute >> 4) & 0x07] = true;
    }
  }
  gfx::Palette256 p{};
  for (int i = 0; i < 16; ++i)
    if (used[static_cast<size_t>(i)]) p[static_cast<size_t>(i)] = colours[static_cast<size_t>(i)];
  return p;
}

}  // namespace brix::console
