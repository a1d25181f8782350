// The bmpconv program: command line, files, report and exit status.
#pragma once

#include <ostream>

namespace bmpconv {

// Runs one conversion as `bmpconv <bmp sourcefile> <destfile>`, printing the report to out and
// what the report's fixed texts leave unsaid (which file, and why) to diagnostics; returns the
// exit status: 0 after a conversion or a refusal, 1 when a read or write failed.
int run_bmpconv(int argc, const char* const* argv, std::ostream& out, std::ostream& diagnostics);

}  // namespace bmpconv
