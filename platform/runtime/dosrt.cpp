#include "platform/runtime/dosrt.h"

#include <cstdint>

namespace dosrt {
namespace {
uint32_t g_seed = 1;
}

int rand() {
  g_seed = g_seed * 22695477u + 1u;
  return static_cast<int>((g_seed >> 16) & 0x7FFFu);
}

void srand(unsigned seed) {
  g_seed = seed;
}

int random(int n) {
  // A 64-bit product: the same value as the old 32-bit one wherever that did not overflow, and
  // still within 0 .. n - 1 where it would have (rand() x n passes 2^31 - 1 from n = 65539).
  const int64_t product = static_cast<int64_t>(rand()) * n;
  return static_cast<int>(product / 32768);
}

char* itoa(int value, char* buffer, int base) {
  if (base < 2 || base > 36) {
    buffer[0] = '\0';
    return buffer;
  }
  const bool negative = value < 0 && base == 10;
  auto magnitude = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  char digits[40];
  int n = 0;
  do {
    const unsigned d = magnitude % static_cast<unsigned>(base);
    digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    magnitude /= static_cast<unsigned>(base);
  } while (magnitude != 0);
  char* out = buffer;
  if (negative) *out++ = '-';
  while (n > 0) *out++ = digits[--n];
  *out = '\0';
  return buffer;
}

}  // namespace dosrt
