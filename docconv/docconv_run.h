// The docconv program: command line, files, console lines and exit status.
#pragma once

#include <ostream>

namespace docconv {

// Runs one conversion as `docconv <txt sourcefile> <destfile>`, printing to out; returns the
// exit status: 0 after a conversion or a refusal, 1 when a read or write failed.
int run_docconv(int argc, const char* const* argv, std::ostream& out);

}  // namespace docconv
