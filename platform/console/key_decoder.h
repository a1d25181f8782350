// Turns the bytes a terminal sends into PC key presses: plain bytes, ESC, and the escape
// sequences of cursor, editing and function keys (xterm, VT220 and Linux console forms).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/console/key_codes.h"

namespace brix::console {

// Decodes complete keys from the front of `bytes` into `keys` and returns how many bytes it
// used. When `input_final` is false, a tail that may still grow into a sequence (ESC, ESC [ 1 ...)
// is left unread for the next call; when true, a lone ESC is ESC and an unfinished sequence is
// ESC followed by its bytes as plain keys. Unknown complete sequences are dropped.
size_t decode_keys(std::span<const uint8_t> bytes, bool input_final, std::vector<Key>& keys);

}  // namespace brix::console
