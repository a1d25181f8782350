/* The old memory-block header: the C library's mem* calls, and the two of its own. */
#ifndef BRIX_MEM_H
#define BRIX_MEM_H

#include <brix_compat.h>
#include <string.h>

/* Copies length bytes from src to dest (the blocks may overlap). */
#define movmem(src, dest, length) ((void)memmove((dest), (src), (size_t)(length)))
/* Fills length bytes at dest with value. */
#define setmem(dest, length, value) ((void)memset((dest), (value), (size_t)(length)))

#endif
