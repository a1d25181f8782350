/* The C++ stream header of the old compilers, before the standard put its names in std: the
   standard <iomanip> with <iostream>, its names reachable without std::, as old programs write
   them. */
#ifndef BRIX_IOMANIP_H
#define BRIX_IOMANIP_H

#ifndef __cplusplus
#error "<iomanip.h> is a C++ header: compile the program as C++ (a .cpp name, or brixcc prog.cpp)"
#endif

#include <iomanip>
#include <iostream>
using namespace std;

#endif
