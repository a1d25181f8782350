/*
 * Converts text bytes to UTF-8 by table lookup. The first call of to_utf8 builds the tables
 * through iconv, one character at a time; later calls only read them. is_gb2312_pair decides which
 * table a byte belongs to and also keeps the index into the pair table in range.
 */
#include "brixview/text_decoding.h"

#include <iconv.h>

#include <array>

namespace brixview {
namespace {

// U+FFFD in UTF-8.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

// Converts the bytes of one character from the given encoding; the replacement character where
// the encoding has none.
std::string convert(const char* encoding, const char* bytes, std::size_t length) {
  iconv_t converter = iconv_open("UTF-8", encoding);
  // An encoding iconv does not know yields replacement characters in the table, not an error.
  if (converter == reinterpret_cast<iconv_t>(-1)) return kReplacement;
  char out[8];
  char* in_at = const_cast<char*>(bytes);
  char* out_at = out;
  std::size_t in_left = length;
  std::size_t out_left = sizeof out;
  const std::size_t done = iconv(converter, &in_at, &in_left, &out_at, &out_left);
  iconv_close(converter);
  // Input left over means the bytes did not form one whole character.
  if (done == static_cast<std::size_t>(-1) || in_left != 0) return kReplacement;
  return std::string(out, static_cast<std::size_t>(out_at - out));
}

// Every character of both tables, worked out once.
struct Tables {
  std::array<std::string, 128> pc_upper;    // bytes 0x80-0xFF
  std::array<std::string, 87 * 94> gb2312;  // leads 0xA1-0xF7, trails 0xA1-0xFE
  Tables() {
    for (int b = 0x80; b <= 0xFF; ++b) {
      const char byte = static_cast<char>(b);
      pc_upper[static_cast<std::size_t>(b - 0x80)] = convert("CP437", &byte, 1);
    }
    for (int lead = 0xA1; lead <= 0xF7; ++lead) {
      for (int trail = 0xA1; trail <= 0xFE; ++trail) {
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        // Each lead has 94 trails: 0xB0 0xA1 is entry 15 * 94 + 0 = 1410.
        gb2312[static_cast<std::size_t>((lead - 0xA1) * 94 + trail - 0xA1)] =
            convert("GB2312", pair, 2);
      }
    }
  }
};

const Tables& tables() {
  // A function-local static is built on first use, and only once even if several threads call.
  static const Tables instance;
  return instance;
}

}  // namespace

std::string to_utf8(std::span<const std::uint8_t> text) {
  const Tables& t = tables();
  std::string utf8;
  utf8.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t b = text[i];
    if (b < 0x80) {
      utf8 += static_cast<char>(b);
    } else if (i + 1 < text.size() && is_gb2312_pair(b, text[i + 1])) {
      utf8 += t.gb2312[static_cast<std::size_t>((b - 0xA1) * 94 + text[i + 1] - 0xA1)];
      // Steps over the trail byte. A lead with no valid trail behind it takes the branch below as
      // a single CP437 character.
      ++i;
    } else {
      utf8 += t.pc_upper[static_cast<std::size_t>(b - 0x80)];
    }
  }
  return utf8;
}

}  // namespace brixview
