// The 8 x 16 glyphs of the PC character set that the text screen is drawn with, and the
// drawing of the text screen into a frame.
#pragma once

#include <array>
#include <cstdint>

#include "platform/console/text_screen.h"
#include "platform/surface/surface.h"

namespace brix::console {

class VgaFont {
 public:
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 16;
  using Glyph = std::array<uint8_t, kHeight>;

  // The PC character set, built in.
  VgaFont();
  // Other glyphs, for tests.
  explicit VgaFont(const std::array<Glyph, 256>& glyphs) : glyphs_(glyphs) {}

  // Rows of the glyph of a PC character code, top first, most significant bit leftmost.
  const Glyph& glyph(uint8_t code) const { return glyphs_[code]; }

 private:
  std::array<Glyph, 256> glyphs_{};
};

// Draws the text screen into a 640 x 400 indexed surface: each cell in its attribute's colours
// (blink shows as steady), and an underline cursor unless hidden.
void render_text_screen(const TextScreen& screen, const VgaFont& font, gfx::Surface& surface);

// The palette of the text screen: entries 0-15 hold the text colours the screen shows (0 always),
// every other entry is black.
gfx::Palette256 text_screen_palette(const TextScreen& screen);

}  // namespace brix::console
