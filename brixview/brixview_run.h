// The brixview program: command line, reading the file, and which way it is shown.
#pragma once

#include <ostream>

namespace brixview {

// Runs `brixview [--png OUT | --text] FILE`; returns the exit status: 0 when shown or written,
// 1 when the file cannot be read, is damaged or the output cannot be written, 2 for a wrong
// command line.
int run_brixview(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);

}  // namespace brixview
