// The 8 x 16 glyphs of the PC character set for the text screen, read at run time from the
// console font that console-setup installs (a PSF file with a Unicode table).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/console/text_screen.h"
#include "platform/surface/surface.h"

namespace brix::console {

class VgaFont {
 public:
  static constexpr int kWidth = 8;
  static constexpr int kHeight = 16;
  static constexpr const char* kDefaultPath = "/usr/share/consolefonts/Uni2-VGA16.psf.gz";

  // Loads a PSF 1 or 2 font, gzip-compressed or not, of 8 x 16 glyphs and picks the glyph of
  // every PC character through its Unicode table; false (font left blank) on any fault.
  bool load(const std::string& path);
  bool loaded() const { return loaded_; }
  // Rows of the glyph of a PC character code, top first, most significant bit leftmost.
  const std::array<uint8_t, kHeight>& glyph(uint8_t code) const { return glyphs_[code]; }

 private:
  std::array<std::array<uint8_t, kHeight>, 256> glyphs_{};
  bool loaded_ = false;
};

// The Unicode character of a PC (code page 437) character code.
uint16_t cp437_to_unicode(uint8_t code);

// Draws the text screen into a 640 x 400 indexed surface: each cell in its attribute's colours
// (blink shows as steady), and an underline cursor unless hidden. Characters the font lacks show
// as blanks.
void render_text_screen(const TextScreen& screen, const VgaFont& font, gfx::Surface& surface);

// The palette of the text screen: entries 0-15 hold the text colours the screen shows (0 always),
// every other entry is black.
gfx::Palette256 text_screen_palette(const TextScreen& screen);

}  // namespace brix::console
