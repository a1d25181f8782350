// The PC keyboard codes that getch hands out: ASCII, and for an extended key 0 then its scan code.
#pragma once

namespace brix::console {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kBackspace = 8;
constexpr int kTab = 9;

// Scan codes that follow a 0 from getch.
enum ScanCode : int {
  kF1 = 59,  // F1-F10 are 59-68
  kF10 = 68,
  kHome = 71,
  kUp = 72,
  kPageUp = 73,
  kLeft = 75,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPageDown = 81,
  kInsert = 82,
  kDelete = 83,
  kF11 = 133,
  kF12 = 134,
};

// A decoded key press: an ASCII code, or an extended key given by its scan code.
struct Key {
  int code = 0;
  bool extended = false;
  friend bool operator==(const Key&, const Key&) = default;
};

inline Key ascii_key(int code) {
  return Key{code, false};
}
inline Key extended_key(int scan) {
  return Key{scan, true};
}

}  // namespace brix::console
