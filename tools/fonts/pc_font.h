// Console fonts in PC code-page order (glyph n is code n, no Unicode table needed), as the
// generators of font 0 and of the text screen read them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/console/font/psf_file.h"

namespace brix::tools {

// The font at path, or nullopt with a message: it must hold at least 256 glyphs of 8 x height.
std::optional<console::PsfFont> read_pc_font(const std::string& path, int height,
                                             std::string* error);

// Whether the glyph is empty. The PC set shows codes 0, 32 and 255 empty and no others.
bool blank_glyph(const uint8_t* rows, size_t height);
bool blank_in_pc_set(int code);

// Checks that exactly the codes the PC shows empty are blank; false with the first code that
// is not as it should be, named in *error.
template <size_t H>
bool check_pc_blanks(const std::array<std::array<uint8_t, H>, 256>& glyphs, const std::string& name,
                     std::string* error) {
  for (int code = 0; code < 256; ++code) {
    if (blank_glyph(glyphs[code].data(), H) == blank_in_pc_set(code)) continue;
    *error = name + ": code " + std::to_string(code) +
             (blank_in_pc_set(code) ? " has ink but the PC shows it empty" : " is blank");
    return false;
  }
  return true;
}

}  // namespace brix::tools
