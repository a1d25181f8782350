// The converters' standard streams: sound before any file is opened, and checked at the end.
#pragma once

namespace file_replacement {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file the program
// opens later takes its place and receives the report. Ends the program with status 1 when
// /dev/null cannot be opened.
void reopen_closed_standard_streams();

// The exit status of a run that ended with status, once standard output is flushed: 1, with a
// line on standard error, when the report could not be written.
int status_after_report(const char* program, int status);

}  // namespace file_replacement
