#include "platform/console/key_decoder.h"

namespace brix::console {
namespace {

constexpr uint8_t kEsc = 0x1B;

// ESC [ <number> ~ : editing and function keys of VT220 and xterm.
int tilde_key(int number) {
  switch (number) {
    case 1:
    case 7:
      return kHome;
    case 2:
      return kInsert;
    case 3:
      return kDelete;
    case 4:
    case 8:
      return kEnd;
    case 5:
      return kPageUp;
    case 6:
      return kPageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return kF1 + (number - 11);  // F1-F5 (rxvt, older xterm)
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return kF1 + 5 + (number - 17);  // F6-F10
    case 23:
      return kF11;
    case 24:
      return kF12;
    default:
      return 0;
  }
}

// The final letter of ESC [ ... X or ESC O X.
int letter_key(uint8_t letter) {
  switch (letter) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return kRight;
    case 'D':
      return kLeft;
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return kF1 + (letter - 'P');
    default:
      return 0;
  }
}

Key plain_key(uint8_t byte) {
  if (byte == '\n') return ascii_key(kEnter);  // a line feed from a pipe is the Enter key
  if (byte == 0x7F) return ascii_key(kBackspace);
  return ascii_key(byte);
}

enum class Match { kIncomplete, kDone };

// Reads the sequence that starts with ESC at bytes[0]. On kDone, `used` is its length and
// `scan` its key (0 for an unknown sequence).
Match match_sequence(std::span<const uint8_t> bytes, size_t& used, int& scan) {
  if (bytes.size() < 2) return Match::kIncomplete;
  const uint8_t intro = bytes[1];
  if (intro == 'O') {
    if (bytes.size() < 3) return Match::kIncomplete;
    used = 3;
    scan = letter_key(bytes[2]);
    return Match::kDone;
  }
  // intro == '['
  size_t i = 2;
  if (i < bytes.size() && bytes[i] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (bytes.size() < 4) return Match::kIncomplete;
    used = 4;
    scan = bytes[3] >= 'A' && bytes[3] <= 'E' ? kF1 + (bytes[3] - 'A') : 0;
    return Match::kDone;
  }
  int first = -1;  // first numeric parameter; modifiers after ';' do not change the key
  bool in_first = true;
  for (; i < bytes.size(); ++i) {
    const uint8_t b = bytes[i];
    if (b >= '0' && b <= '9') {
      if (in_first) first = (first < 0 ? 0 : first) * 10 + (b - '0');
      if (first > 9999) first = 9999;
      continue;
    }
    if (b == ';') {
      in_first = false;
      continue;
    }
    if (b >= 0x20 && b <= 0x3F) continue;  // other parameter and intermediate bytes
    used = i + 1;
    if (b == '~') {
      scan = tilde_key(first);
    } else if (b >= 0x40 && b <= 0x7E) {
      scan = letter_key(b);
    } else {
      used = i;  // not a sequence byte: the sequence ends before it, unknown
      scan = 0;
    }
    return Match::kDone;
  }
  return Match::kIncomplete;
}

}  // namespace

size_t decode_keys(std::span<const uint8_t> bytes, bool input_final, std::vector<Key>& keys) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    const uint8_t b = bytes[pos];
    if (b != kEsc) {
      keys.push_back(plain_key(b));
      ++pos;
      continue;
    }
    const auto rest = bytes.subspan(pos);
    if (rest.size() >= 2 && rest[1] != '[' && rest[1] != 'O') {
      keys.push_back(ascii_key(kEscape));  // ESC followed by an ordinary byte
      ++pos;
      continue;
    }
    size_t used = 0;
    int scan = 0;
    if (match_sequence(rest, used, scan) == Match::kIncomplete) {
      if (!input_final) return pos;
      keys.push_back(ascii_key(kEscape));  // what follows decodes as plain bytes
      ++pos;
      continue;
    }
    if (scan != 0) keys.push_back(extended_key(scan));
    pos += used;
  }
  return pos;
}

}  // namespace brix::console
