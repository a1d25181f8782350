// The docconv program: command line, files, console lines and exit status.
#pragma once

#include <ostream>

namespace docconv {

// Runs one conversion as `docconv <txt sourcefile> <destfile>`, printing the console lines to
// out and what their fixed texts leave unsaid (which file, and why; a text of line feeds alone)
// to diagnostics; returns the exit status: 0 after a conversion or a refusal, 1 when a read or
// write failed.
int run_docconv(int argc, const char* const* argv, std::ostream& out, std::ostream& diagnostics);

}  // namespace docconv
