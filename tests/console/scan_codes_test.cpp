/*
 * Checks the scan codes sent for a key as a press and then a release, which is the press code with
 * 0x80 added: 0x1E, then 0x9E. Shift (0x2A) or Ctrl (0x1D) is pressed before the key and released
 * after it. A grey key repeats its 0xE0 prefix before the release.
 */
#include "platform/console/scan_codes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using brix::console::ascii_key;
using brix::console::extended_key;
using brix::console::Key;

TEST(ScanCodes, KeysBecomeTheStrokesOfAUsKeyboard) {
  struct Case {
    Key key;
    std::vector<uint8_t> strokes;
  };
  const Case cases[] = {
      {ascii_key('a'), {0x1E, 0x9E}},
      {ascii_key('A'), {0x2A, 0x1E, 0x9E, 0xAA}},
      {ascii_key('1'), {0x02, 0x82}},
      {ascii_key('?'), {0x2A, 0x35, 0xB5, 0xAA}},
      {ascii_key(' '), {0x39, 0xB9}},
      {ascii_key(13), {0x1C, 0x9C}},
      {ascii_key(27), {0x01, 0x81}},
      {ascii_key(3), {0x1D, 0x2E, 0xAE, 0x9D}},      // Ctrl-C
      {extended_key(72), {0xE0, 0x48, 0xE0, 0xC8}},  // the grey up arrow
      {extended_key(59), {0x3B, 0xBB}},              // F1
      {extended_key(134), {0x58, 0xD8}},             // F12
      {ascii_key(0xE9), {}},                         // no key types it
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> out;
    append_key_strokes(c.key, out);
    EXPECT_EQ(out, c.strokes) << c.key.code << (c.key.extended ? " extended" : "");
  }
  EXPECT_EQ(brix::console::scan_code_of(ascii_key('z')), 0x2C);
  // The bare code, 0x50, without the 0xE0 prefix.
  EXPECT_EQ(brix::console::scan_code_of(extended_key(80)), 80);
}

}  // namespace
