#include "platform/console/scan_codes.h"

#include <cstring>

namespace brix::console {
namespace {

// US layout: the characters of each key's row, unshifted and shifted, from its first scan code.
struct KeyRow {
  uint8_t first_scan;
  const char* plain;
  const char* shifted;
};

constexpr KeyRow kRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

struct Stroke {
  uint8_t scan = 0;
  bool shift = false;
  bool control = false;
};

Stroke stroke_of_ascii(int c) {
  switch (c) {
    case kEscape:
      return {0x01};
    case kBackspace:
      return {0x0E};
    case kTab:
      return {0x0F};
    case kEnter:
      return {0x1C};
    case ' ':
      return {0x39};
    default:
      break;
  }
  if (c >= 1 && c <= 26) {  // Ctrl and a letter
    Stroke s = stroke_of_ascii('a' + c - 1);
    s.control = true;
    return s;
  }
  for (const KeyRow& row : kRows) {
    if (const char* p = std::strchr(row.plain, c); p != nullptr && c != 0)
      return {static_cast<uint8_t>(row.first_scan + (p - row.plain))};
    if (const char* p = std::strchr(row.shifted, c); p != nullptr && c != 0)
      return {static_cast<uint8_t>(row.first_scan + (p - row.shifted)), true};
  }
  return {};
}

// Grey keys: the cursor and editing block, typed with an E0 prefix.
bool is_grey(int scan) {
  switch (scan) {
    case kHome:
    case kUp:
    case kPageUp:
    case kLeft:
    case kRight:
    case kEnd:
    case kDown:
    case kPageDown:
    case kInsert:
    case kDelete:
      return true;
    default:
      return false;
  }
}

// The key's own scan code for an extended key code: F11 and F12 differ from their key codes.
uint8_t extended_scan(int code) {
  if (code == kF11) return 0x57;
  if (code == kF12) return 0x58;
  return static_cast<uint8_t>(code);
}

}  // namespace

void append_key_strokes(Key key, std::vector<uint8_t>& out) {
  if (key.extended) {
    const uint8_t scan = extended_scan(key.code);
    const bool grey = is_grey(key.code);
    if (grey) out.push_back(kGreyKeyPrefix);
    out.push_back(scan);
    if (grey) out.push_back(kGreyKeyPrefix);
    out.push_back(scan | kBreakBit);
    return;
  }
  const Stroke s = stroke_of_ascii(key.code);
  if (s.scan == 0) return;
  if (s.shift) out.push_back(kLeftShiftScan);
  if (s.control) out.push_back(kControlScan);
  out.push_back(s.scan);
  out.push_back(s.scan | kBreakBit);
  if (s.control) out.push_back(kControlScan | kBreakBit);
  if (s.shift) out.push_back(kLeftShiftScan | kBreakBit);
}

uint8_t scan_code_of(Key key) {
  if (key.extended) return static_cast<uint8_t>(key.code);
  return stroke_of_ascii(key.code).scan;
}

}  // namespace brix::console
