/* The old process header: exit, abort and system live in the C library's <stdlib.h>, getpid in
   <unistd.h>. */
#ifndef BRIX_PROCESS_H
#define BRIX_PROCESS_H

#include <brix_compat.h>
#include <stdlib.h>
#include <unistd.h>

#endif
