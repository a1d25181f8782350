/* <math.h>, <stdlib.h> and the POSIX headers before the companion headers. */
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <alloc.h>
#include <bios.h>
#include <brix_compat.h>
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <mem.h>
#include <process.h>

#include "tests/headers/classic_checks.h"

int main(void) {
  return classic_checks();
}
