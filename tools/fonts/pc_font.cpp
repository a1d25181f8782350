/*
 * Narrows what the PSF reader accepts to the shape the PC tables need, and tells which glyphs and
 * codes are blank.
 */
#include "tools/fonts/pc_font.h"

namespace brix::tools {

std::optional<console::PsfFont> read_pc_font(const std::string& path, int height,
                                             std::string* error) {
  auto font = console::read_psf_file(path, error);
  if (!font) return std::nullopt;
  // Larger fonts pass, as only a lower count would leave a code without its glyph.
  if (font->width != 8 || font->height != height || font->glyph_count < 256) {
    *error = path + ": not a font of 256 glyphs of 8 x " + std::to_string(height);
    return std::nullopt;
  }
  return font;
}

bool blank_glyph(const uint8_t* rows, size_t height) {
  for (size_t i = 0; i < height; ++i)
    if (rows[i]) return false;
  return true;
}

bool blank_in_pc_set(int code) {
  return code == 0 || code == 32 || code == 255;
}

}  // namespace brix::tools
