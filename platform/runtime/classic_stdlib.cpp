// The old C library's extras that brix_compat.h declares. Weak, so that a program's own
// definition of any of them takes the place of ours without a clash.
#include <brix_compat.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

namespace {

// Writes the digits of magnitude in radix (2-36) after an optional minus sign.
char* write_digits(unsigned long long magnitude, bool negative, char* string, int radix) {
  if (string == nullptr) return nullptr;
  if (radix < 2 || radix > 36) {
    string[0] = '\0';
    return string;
  }
  char digits[72];
  int n = 0;
  do {
    const auto d = static_cast<unsigned>(magnitude % static_cast<unsigned>(radix));
    digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    magnitude /= static_cast<unsigned>(radix);
  } while (magnitude != 0);
  char* out = string;
  if (negative) *out++ = '-';
  while (n > 0) *out++ = digits[--n];
  *out = '\0';
  return string;
}

// A signed value: a minus sign only in radix 10, else the bits of the value as unsigned.
template <typename Signed, typename Unsigned>
char* write_signed(Signed value, char* string, int radix) {
  const bool negative = value < 0 && radix == 10;
  const Unsigned bits = static_cast<Unsigned>(value);
  return write_digits(negative ? Unsigned{0} - bits : bits, negative, string, radix);
}

// The letters A-Z as a-z; every other byte as it is, unsigned as strcmp compares.
int folded(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b;
}

int compare_folded(const char* s1, const char* s2, size_t maxlen) {
  if (s1 == nullptr || s2 == nullptr) return (s1 != nullptr) - (s2 != nullptr);
  for (size_t i = 0; i < maxlen; ++i) {
    const int a = folded(s1[i]), b = folded(s2[i]);
    if (a != b) return a - b;
    if (a == 0) break;
  }
  return 0;
}

}  // namespace

extern "C" {

__attribute__((weak)) int brix_random(int n) {
  const long long r = rand();
  return static_cast<int>(r * n / (static_cast<long long>(RAND_MAX) + 1));
}

__attribute__((weak)) void brix_randomize(void) {
  srand(static_cast<unsigned>(time(nullptr)));
}

__attribute__((weak)) char* itoa(int value, char* string, int radix) {
  return write_signed<int, unsigned>(value, string, radix);
}

__attribute__((weak)) char* ltoa(long value, char* string, int radix) {
  return write_signed<long, unsigned long>(value, string, radix);
}

__attribute__((weak)) char* ultoa(unsigned long value, char* string, int radix) {
  return write_digits(value, false, string, radix);
}

__attribute__((weak)) char* strupr(char* s) {
  if (s == nullptr) return nullptr;
  for (char* p = s; *p != '\0'; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  return s;
}

__attribute__((weak)) char* strlwr(char* s) {
  if (s == nullptr) return nullptr;
  for (char* p = s; *p != '\0'; ++p)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  return s;
}

__attribute__((weak)) char* strrev(char* s) {
  if (s == nullptr) return nullptr;
  char* end = s;
  while (*end != '\0') ++end;
  for (char* p = s; p < end--; ++p) {
    const char c = *p;
    *p = *end;
    *end = c;
  }
  return s;
}

__attribute__((weak)) char* brix_gets(char* line, size_t size) {
  if (line == nullptr || size == 0) return nullptr;
  size_t n = 0;
  int c = EOF;
  while ((c = getc(stdin)) != EOF && c != '\n')
    if (n + 1 < size) line[n++] = static_cast<char>(c);
  if (c == EOF && n == 0) return nullptr;
  line[n] = '\0';
  return line;
}

__attribute__((weak)) int stricmp(const char* s1, const char* s2) {
  return compare_folded(s1, s2, static_cast<size_t>(-1));
}

__attribute__((weak)) int strcmpi(const char* s1, const char* s2) {
  return compare_folded(s1, s2, static_cast<size_t>(-1));
}

__attribute__((weak)) int strnicmp(const char* s1, const char* s2, size_t maxlen) {
  return compare_folded(s1, s2, maxlen);
}

__attribute__((weak)) int strncmpi(const char* s1, const char* s2, size_t maxlen) {
  return compare_folded(s1, s2, maxlen);
}

}  // extern "C"

__attribute__((weak)) int random(int num) {
  return brix_random(num);
}

__attribute__((weak)) void randomize() {
  brix_randomize();
}
