// The viewer's pictures as PNG files, for checking a conversion without a screen.
#pragma once

#include <string>

#include "brixview/scrambled_files.h"

namespace brixview {

// Writes the picture as an 8-bit indexed PNG of its size with its palette (pixels the file
// does not hold are colour 0); false when the file cannot be written.
bool write_picture_png(const Picture& picture, const std::string& path);

// The file for page (0-based) of a text written as out: "-N" before a ".png" ending, else
// "-N.png" behind out.
std::string page_png_name(const std::string& out, int page);

// Draws every page of the text as the viewer shows it (its first screen) without showing it,
// and writes each to page_png_name(out, page); false when a file cannot be written.
bool write_text_pngs(const Text& text, const std::string& out);

}  // namespace brixview
