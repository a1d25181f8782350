/*
 * Holds the emulated PC's memory as one zeroed block, built on the first call of memory() with the
 * fixed BIOS words filled in. Keyboard flags, video mode, cursor and ticks are live values that
 * refresh_bios_data copies in, so readers call it first, as peek does. A program's own write to
 * those places lasts only until the next refresh.
 */
#include "platform/dos/dos_memory.h"

#include <time.h>

#include <cstring>
#include <vector>

#include "platform/display/display.h"
#include "platform/graphics/state.h"

namespace brix::dos {
namespace {

// Places in the BIOS data area (segment 0040h).
constexpr size_t kBiosData = 0x400;
constexpr size_t kEquipment = kBiosData + 0x10;
constexpr size_t kMemoryKilobytes = kBiosData + 0x13;
constexpr size_t kKeyboardFlags = kBiosData + 0x17;
constexpr size_t kKeyboardHead = kBiosData + 0x1A;
constexpr size_t kKeyboardTail = kBiosData + 0x1C;
constexpr size_t kVideoMode = kBiosData + 0x49;
constexpr size_t kColumns = kBiosData + 0x4A;
constexpr size_t kCursor = kBiosData + 0x50;
constexpr size_t kTicks = kBiosData + 0x6C;
constexpr size_t kRows = kBiosData + 0x84;

void put_word(uint8_t* m, size_t at, uint16_t v) {
  m[at] = static_cast<uint8_t>(v);
  m[at + 1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace

uint8_t* memory() {
  static std::vector<uint8_t> m = [] {
    std::vector<uint8_t> v(kMemorySize, 0);
    put_word(v.data(), kEquipment, 0x0026);  // a colour screen at 80 columns, a mouse port
    put_word(v.data(), kMemoryKilobytes, 640);
    // Equal head and tail read as an empty key buffer; refresh_bios_data leaves both alone.
    put_word(v.data(), kKeyboardHead, 0x1E);
    put_word(v.data(), kKeyboardTail, 0x1E);
    v[kColumns] = 80;
    v[kRows] = 24;
    return v;
  }();
  // The vector is never resized, so pointers into it stay good between calls.
  return m.data();
}

uint32_t ticks_since_midnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  const int64_t ms = (int64_t{local.tm_hour} * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 +
                     now.tv_nsec / 1000000;
  // Multiplying before dividing keeps the fraction but needs 64 bits: one hour, 3600000 ms, gives
  // 65543 ticks, about 18.2 a second.
  return static_cast<uint32_t>(ms * 1193180 / 65536000);
}

void refresh_bios_data() {
  uint8_t* m = memory();
  display::Display& d = display::active();
  m[kKeyboardFlags] = static_cast<uint8_t>(d.keyboard_flags());
  const gfx::State& s = gfx::state();
  const bool graphics = s.initialized && !s.text_mode;
  m[kVideoMode] = graphics ? 0x12 : 0x03;
  const console::TextScreen& text = d.text_screen();
  m[kCursor] = static_cast<uint8_t>(text.cursor_column());
  m[kCursor + 1] = static_cast<uint8_t>(text.cursor_row());
  const uint32_t ticks = ticks_since_midnight();
  std::memcpy(m + kTicks, &ticks, sizeof ticks);  // little-endian, as the PC stored it
}

}  // namespace brix::dos
