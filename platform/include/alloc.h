/* The old memory header: the C library's allocation calls, and the far forms, which are the
   same calls here (one flat memory, no segments). */
#ifndef BRIX_ALLOC_H
#define BRIX_ALLOC_H

#include <brix_compat.h>
#include <stdlib.h>

#define farmalloc(nbytes) malloc((size_t)(nbytes))
#define farcalloc(nunits, unitsz) calloc((size_t)(nunits), (size_t)(unitsz))
#define farrealloc(block, nbytes) realloc((block), (size_t)(nbytes))
#define farfree(block) free(block)

#ifdef __cplusplus
extern "C" {
#endif

/* The memory still free for the program: the machine's free memory, at most what the type holds
   (so a program's "is there room" test passes as long as the machine has room). */
unsigned coreleft(void);
unsigned long farcoreleft(void);

#ifdef __cplusplus
}
#endif

#endif
