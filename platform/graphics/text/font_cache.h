// The stroked fonts 1-10 and those of installuserfont, loaded from their files (or the copies
// registerbgifont chose) on first use and kept in the session's font slots until closegraph.
#pragma once

#include "platform/graphics/text/stroked_font.h"

namespace brix::gfx {

// File name of a stroked font number (1-10, or one installuserfont gave), e.g. "TRIP.CHR";
// nullptr for any other number.
const char* stroked_font_file(int font);

// Loads the font if needed: font 1-10 from the driver path and then the current directory (or
// from its registered copy), a user font from its name and then the driver path.
// Returns grOk, grFontNotFound (also for a file that is not a regular file), grInvalidFont
// or grNoFontMem.
int ensure_stroked_font(int font);

// A loaded font with its glyph cache, or nullptr when ensure_stroked_font has not succeeded
// for it in this session (closegraph drops them all).
LoadedFont* loaded_font(int font);
// The same font's strokes alone.
const StrokedFont* stroked_font(int font);

}  // namespace brix::gfx
