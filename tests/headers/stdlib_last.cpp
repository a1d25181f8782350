// Every public header before <cstdlib>, <math.h>, <stdlib.h> and the POSIX headers.
#include <alloc.h>
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <fstream.h>
#include <graphics.h>
#include <iomanip.h>
#include <mem.h>
#include <process.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "tests/headers/classic_checks.h"

int main() {
  ifstream none("");
  cout << setw(0) << setprecision(3) << "";
  if (none.is_open()) return 21;
  return classic_checks();
}
