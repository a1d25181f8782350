// The stroked fonts 1-10, loaded from their files on first use and kept in the session's font
// slots until closegraph.
#pragma once

#include "platform/graphics/text/stroked_font.h"

namespace brix::gfx {

// File name of a stroked font number (1-10), e.g. "TRIP.CHR".
const char* stroked_font_file(int font);

// Loads font 1-10 if needed, from the driver path and then the current directory.
// Returns grOk, grFontNotFound (also for a file that is not a regular file), grInvalidFont
// or grNoFontMem.
int ensure_stroked_font(int font);

// A loaded font with its glyph cache, or nullptr when ensure_stroked_font has not succeeded
// for it in this session (closegraph drops them all).
LoadedFont* loaded_font(int font);
// The same font's strokes alone.
const StrokedFont* stroked_font(int font);

}  // namespace brix::gfx
