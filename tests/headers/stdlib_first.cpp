// <cstdlib>, <math.h>, <stdlib.h> and the POSIX headers before every public header.
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <libintl.h>  // its gettext(const char*) beside conio's

#include <algorithm>
#include <cstdlib>

#include <alloc.h>
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <iostream.h>
#include <mem.h>
#include <process.h>

#include "tests/headers/classic_checks.h"

// A handler declared as C programs declare it, without (...).
static void interrupt plain_handler() {}

int main() {
  cout << flush;  // the old stream header's unqualified names
  cerr << hex << dec;
  if (::random() < 0) return 20;  // POSIX random() stays reachable beside random(n)
  void interrupt (*plain_old)() = getvect(9);
  setvect(9, plain_handler);
  setvect(9, plain_old);
  _chain_intr(plain_old);  // a () handler chains as a (...) one does
  char line[16];
  if (gets(line) != NULL) return 24;  // standard input is empty
  return classic_checks();
}
