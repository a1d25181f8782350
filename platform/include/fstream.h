/* The C++ stream header of the old compilers, before the standard put its names in std: the
   standard <fstream> with <iostream>, its names reachable without std::, as old programs write
   them. */
#ifndef BRIX_FSTREAM_H
#define BRIX_FSTREAM_H

#ifndef __cplusplus
#error "<fstream.h> is a C++ header: compile the program as C++ (a .cpp name, or brixcc prog.cpp)"
#endif

#include <fstream>
#include <iostream>
using namespace std;

#endif
