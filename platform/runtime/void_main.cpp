// The main of a program whose own main returns void. C++ compilers refuse `void main` outright,
// and in C the program's status would be whatever a register held, so brixcc compiles such a
// main as brix_void_main (C++) or brix_c_void_main (C); the archive brings this object in only
// for a program that has no main of its own.
#include <cstdio>

// The three forms old programs wrote; whichever the program defines is the one called. (C++
// names do not carry the return type, so these find the program's void functions.)
__attribute__((weak)) void brix_void_main();
__attribute__((weak)) void brix_void_main(int argc, char** argv);
__attribute__((weak)) void brix_void_main(int argc, char** argv, char** envp);
// C's `void main()` takes no word on its parameters, so it is called with all three; the
// extra arguments of the shorter forms go unread, as the C calling convention allows.
extern "C" __attribute__((weak)) void brix_c_void_main(int argc, char** argv, char** envp);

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
  } else if (brix_c_void_main != nullptr) {
    brix_c_void_main(argc, argv, envp);
  } else {
    std::fputs("brix: the program has no main function\n", stderr);
    return 1;
  }
  // The old platform's status of a void main was whatever a register held; success here.
  return 0;
}
