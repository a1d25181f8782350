/* The C++ stream header of the old compilers, before the standard put its names in std: the
   standard <iostream>, its names reachable without std::, as old programs write them. */
#ifndef BRIX_IOSTREAM_H
#define BRIX_IOSTREAM_H

#ifndef __cplusplus
#error "<iostream.h> is a C++ header: compile the program as C++ (a .cpp name, or brixcc prog.cpp)"
#endif

#include <iostream>
using namespace std;

#endif
