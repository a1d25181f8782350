// Standard input typed at the picture: on the PC a program's scanf, gets or getchar while in
// graphics read a line through DOS, which echoed it on the graphics screen. While standard output
// is written on the picture (graphics_stdout.h), a standard input that is a terminal becomes a
// stream of lines typed at the display's keyboard (the window's, or the terminal's), echoed on
// the picture and edited as DOS's buffered input was. Standard input from a pipe or a file, and
// everywhere standard output stays the program's own, keeps the program's own.
#pragma once

namespace brix::conio {

// After each change of the graphics lifecycle: `looked_at` says that standard output is written
// on the picture now.
void stdin_follows_graphics(bool looked_at);

}  // namespace brix::conio
