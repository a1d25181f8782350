// The C library functions whose names classic programs keep for their own globals: a C program's
// call of y1(x) or index(s, c) comes here (brix_compat.h). Weak, as the other extras.
//
// The program's own global named y1 is linked under that very name, so a call of y1 from here
// would reach the program's variable: the functions are taken from the shared libraries that
// follow the program (RTLD_NEXT), where the C library's are.
#include <dlfcn.h>
#include <math.h>
#include <string.h>

namespace {

using OneArgument = double (*)(double);
using TwoArguments = double (*)(int, double);

template <typename Function>
Function library_function(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

double call(OneArgument f, double x) {
  return f != nullptr ? f(x) : NAN;
}

double call(TwoArguments f, int n, double x) {
  return f != nullptr ? f(n, x) : NAN;
}

}  // namespace

extern "C" {

__attribute__((weak)) double brix_j0(double x) {
  static const auto f = library_function<OneArgument>("j0");
  return call(f, x);
}
__attribute__((weak)) double brix_j1(double x) {
  static const auto f = library_function<OneArgument>("j1");
  return call(f, x);
}
__attribute__((weak)) double brix_jn(int n, double x) {
  static const auto f = library_function<TwoArguments>("jn");
  return call(f, n, x);
}
__attribute__((weak)) double brix_y0(double x) {
  static const auto f = library_function<OneArgument>("y0");
  return call(f, x);
}
__attribute__((weak)) double brix_y1(double x) {
  static const auto f = library_function<OneArgument>("y1");
  return call(f, x);
}
__attribute__((weak)) double brix_yn(int n, double x) {
  static const auto f = library_function<TwoArguments>("yn");
  return call(f, n, x);
}
// index and rindex are strchr and strrchr under their old names.
__attribute__((weak)) char* brix_index(const char* s, int c) {
  return const_cast<char*>(strchr(s, c));
}
__attribute__((weak)) char* brix_rindex(const char* s, int c) {
  return const_cast<char*>(strrchr(s, c));
}

}  // extern "C"
