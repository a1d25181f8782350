// Standard output on the graphics screen: while in graphics on a display someone looks at, C's
// stdout and C++'s cout draw their text on the picture as the PC's BIOS teletype did
// (graphics_stdout.cpp says how); headless and outside graphics stdout stays the program's own.
#pragma once

#include <cstdio>
#include <string_view>

namespace brix::conio {

// The standard output the program had: the stream stdout replaced while it draws, else stdout.
FILE* program_stdout();

// Draws `text` at the cursor as standard output's text is drawn in graphics (the echo of a line
// typed for standard input, too).
void draw_as_stdout(std::string_view text);

}  // namespace brix::conio
