/*
 * Takes the sequence length from the lead byte, gathers the payload bits, and range-checks the
 * finished value last.
 */
#include "platform/console/font/utf8.h"

namespace brix::console {

char32_t next_utf8(const uint8_t*& p, const uint8_t* end) {
  const uint8_t lead = *p;
  const int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
  // Needs p + extra inside the buffer, so the loop below can read p[extra].
  if (extra < 0 || end - p <= extra) {
    ++p;
    return extra == 0 ? lead : kInvalidUtf8;
  }
  // For E2 82 AC, extra is 2 and the mask 0x0F, giving 2, then 0x82, then 0x20AC.
  char32_t cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
  for (int i = 1; i <= extra; ++i) {
    if ((p[i] & 0xC0) != 0x80) {
      ++p;
      return kInvalidUtf8;
    }
    cp = (cp << 6) | (p[i] & 0x3Fu);
  }
  constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++p;
    return kInvalidUtf8;
  }
  p += extra + 1;
  return cp;
}

}  // namespace brix::console
