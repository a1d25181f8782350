// An old C++ exercise, written as such programs were: the pre-standard stream headers, the
// memory and keyboard headers of the old compilers, and a main that returns void.
#include <alloc.h>
#include <bios.h>
#include <conio.h>
#include <fstream.h>
#include <graphics.h>
#include <iomanip.h>
#include <iostream.h>
#include <mem.h>
#include <process.h>

void main() {
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "C:\\TC\\BGI");
  if (graphresult() != grOk) {
    cout << "no graphics" << endl;
    exit(2);
  }
  void far* picture = farmalloc(imagesize(0, 0, 15, 15));
  if (picture == NULL || coreleft() == 0) exit(3);
  rectangle(0, 0, 15, 15);
  getimage(0, 0, 15, 15, picture);
  putimage(20, 0, picture, COPY_PUT);
  farfree(picture);
  char word[4] = "abc";
  movmem(word, word + 1, 2);
  setmem(word, 1, 'x');
  int key = bioskey(0);
  closegraph();
  cout << "key " << hex << setw(4) << setfill('0') << key << dec << ", " << word << endl;
}
