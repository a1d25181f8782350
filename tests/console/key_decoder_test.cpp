/*
 * Feeds terminal bytes to decode_keys and compares the keys with the codes getch would give: one
 * for a plain key, 0 and a scan code for an extended one. The final flag decides what an
 * unfinished sequence at the end means. When it is set, the bytes become keys of their own; when
 * it is not, they are left out of the returned count, so they can be offered again with what
 * follows.
 */
#include "platform/console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using brix::console::decode_keys;
using brix::console::Key;

// The codes getch would hand out for the keys decoded from `bytes` as the whole input.
std::vector<int> codes_of(const std::string& bytes, bool final = true, size_t* used = nullptr) {
  std::vector<Key> keys;
  const size_t n =
      decode_keys({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, final, keys);
  if (used != nullptr) *used = n;
  std::vector<int> codes;
  for (const Key& k : keys) {
    if (k.extended) codes.push_back(0);
    codes.push_back(k.code);
  }
  return codes;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<int> codes;
};

TEST(KeyDecoder, SequencesGiveThePcCodes) {
  // The number before ~ or the closing letter picks the key, and a second number behind a
  // semicolon changes nothing: ESC [ 3 ; 2 ~ is Delete, 83, just like ESC [ 3 ~. An unknown
  // sequence is swallowed up to and including its last byte, so the x after ESC [ 99 ~ is still a
  // key.
  const Case cases[] = {
      {"plain", "aZ 9", {'a', 'Z', ' ', '9'}},
      {"enter", "\r", {13}},
      {"line feed is enter", "\n", {13}},
      {"delete byte is backspace", "\x7f", {8}},
      {"up", "\x1b[A", {0, 72}},
      {"down", "\x1b[B", {0, 80}},
      {"right", "\x1b[C", {0, 77}},
      {"left", "\x1b[D", {0, 75}},
      {"application arrows", "\x1bOA\x1bOD", {0, 72, 0, 75}},
      {"home forms", "\x1b[H\x1bOH\x1b[1~\x1b[7~", {0, 71, 0, 71, 0, 71, 0, 71}},
      {"end forms", "\x1b[F\x1bOF\x1b[4~\x1b[8~", {0, 79, 0, 79, 0, 79, 0, 79}},
      {"ins del pgup pgdn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {0, 82, 0, 83, 0, 73, 0, 81}},
      {"F1-F4 ss3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {0, 59, 0, 60, 0, 61, 0, 62}},
      {"F1-F5 vt220",
       "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
       {0, 59, 0, 60, 0, 61, 0, 62, 0, 63}},
      {"F6-F10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {0, 64, 0, 65, 0, 66, 0, 67, 0, 68}},
      {"F11 F12", "\x1b[23~\x1b[24~", {0, 133, 0, 134}},
      {"linux console F1 F5", "\x1b[[A\x1b[[E", {0, 59, 0, 63}},
      {"modifiers ignored", "\x1b[1;5A\x1b[3;2~\x1b[1;2P", {0, 72, 0, 83, 0, 59}},
      {"unknown sequence dropped", "\x1b[99~x\x1b[Zy\x1bOzw", {'x', 'y', 'w'}},
      {"escape then plain byte",
       "\x1b"
       "a",
       {27, 'a'}},
      {"two escapes", "\x1b\x1b", {27, 27}},
      {"escape then sequence", "\x1b\x1b[A", {27, 0, 72}},
      {"lone escape at end", "q\x1b", {'q', 27}},
      {"unfinished csi at end", "\x1b[1", {27, '[', '1'}},
      {"unfinished ss3 at end", "\x1bO", {27, 'O'}},
  };
  for (const Case& c : cases) EXPECT_EQ(codes_of(c.bytes), c.codes) << c.name;
}

TEST(KeyDecoder, UnfinishedTailWaitsWhenMoreInputMayCome) {
  for (const char* tail : {"\x1b", "\x1b[", "\x1b[2", "\x1b[1;5", "\x1bO", "\x1b[["}) {
    // No input here is 99 bytes long, so the 2 checked below must come from the call.
    size_t used = 99;
    // The message prints the tail from its second byte, to keep the raw ESC off the terminal.
    EXPECT_EQ(codes_of(std::string("ab") + tail, false, &used), (std::vector<int>{'a', 'b'}))
        << tail + 1;
    EXPECT_EQ(used, 2u);
  }
}

TEST(KeyDecoder, HugeParameterIsHarmless) {
  // Twenty nines do not fit in 64 bits. The sequence must still be read up to its ~ and dropped,
  // leaving k.
  EXPECT_EQ(codes_of("\x1b[99999999999999999999~k"), (std::vector<int>{'k'}));
}

}  // namespace
