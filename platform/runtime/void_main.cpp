// The main of a C++ program whose own main returns void. g++ refuses `void main` outright, so
// brixcc compiles such a program with its main renamed to brix_void_main, and the archive
// brings this object in only then: a program with a main of its own never links it.
#include <cstdio>

// The three forms old programs wrote; whichever the program defines is the one called. (C++
// names do not carry the return type, so these find the program's void functions.)
__attribute__((weak)) void brix_void_main();
__attribute__((weak)) void brix_void_main(int argc, char** argv);
__attribute__((weak)) void brix_void_main(int argc, char** argv, char** envp);

int main(int argc, char** argv, char** envp) {
  void (*const plain)() = brix_void_main;
  void (*const with_arguments)(int, char**) = brix_void_main;
  void (*const with_environment)(int, char**, char**) = brix_void_main;
  if (plain != nullptr) {
    plain();
  } else if (with_arguments != nullptr) {
    with_arguments(argc, argv);
  } else if (with_environment != nullptr) {
    with_environment(argc, argv, envp);
  } else {
    std::fputs("brix: the program has no main function\n", stderr);
    return 1;
  }
  // The old platform's status of a void main was whatever a register held; success here.
  return 0;
}
