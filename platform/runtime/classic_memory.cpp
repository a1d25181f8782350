// coreleft and farcoreleft of <alloc.h>. Weak, as the other extras, so a program's own wins.
#include <alloc.h>
#include <unistd.h>

#include <limits>

namespace {

unsigned long long free_memory() {
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0) return 0;
  return static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(page_size);
}

template <typename Result>
Result capped(unsigned long long bytes) {
  const auto most = static_cast<unsigned long long>(std::numeric_limits<Result>::max());
  return static_cast<Result>(bytes < most ? bytes : most);
}

}  // namespace

extern "C" {

__attribute__((weak)) unsigned coreleft(void) {
  return capped<unsigned>(free_memory());
}

__attribute__((weak)) unsigned long farcoreleft(void) {
  return capped<unsigned long>(free_memory());
}

}  // extern "C"
