/* The companion headers before <math.h>, <stdlib.h> and the POSIX headers. */
#include <alloc.h>
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <mem.h>
#include <process.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "tests/headers/classic_checks.h"

int main(void) {
  return classic_checks();
}
