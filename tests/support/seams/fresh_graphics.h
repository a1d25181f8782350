// Fresh starts of the graphics library for tests and benchmarks: what a new process finds, a
// blank screen of any size in the library's defaults without a driver file, and a mode of the
// real driver.
#pragma once

#include <string>

namespace brix::test {

// The graphics library as a new process finds it: no session, no error pending, no installed
// drivers or fonts, no registered fonts. The observer stays: it is the test program's wiring, not
// the test's.
void reset_graphics();

// The folder where the build puts the program, its driver file and its font files.
std::string run_directory();

// A fresh session on a blank width x height screen in the library's defaults, as if a mode of
// that size had been entered (driver "TEST", square pixels). Stroked fonts load from
// `font_dir` (empty: the working directory, as for a program that gives initgraph no path);
// none is loaded yet.
void fresh_screen(int width, int height, const std::string& font_dir = run_directory());

// A fresh session in mode `mode` of BRIX256, installed and entered as a program does, with the
// driver file and the fonts from the run directory. Returns what graphresult reports: grOk, or
// why initgraph refused.
int fresh_mode(int mode);

}  // namespace brix::test
