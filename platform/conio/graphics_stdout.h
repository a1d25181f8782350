// Standard output on the screen: while graphics (or after restorecrtmode the text screen) is
// shown on a display someone looks at, C's stdout and C++'s cout write their text on the picture
// as the PC's BIOS teletype did (graphics_stdout.cpp says how); headless, before initgraph and
// after closegraph stdout stays the program's own.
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
