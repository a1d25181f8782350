#include "platform/dos/ports.h"

#include <dos.h>
#include <graphics.h>
#include <time.h>

#include <array>

#include "platform/conio/console_access.h"
#include "platform/display/display.h"
#include "platform/dos/interrupt_vectors.h"
#include "platform/graphics/ega_palette.h"
#include "platform/graphics/state.h"

namespace brix::dos {
namespace {

constexpr unsigned kPitHertz = 1193182;
constexpr int kRefreshHertz = 70;       // the VGA's vertical refresh
constexpr int64_t kRetraceNs = 500000;  // how long each retrace lasts

struct Pit {
  std::array<unsigned, 3> divisor{65536, 65536, 65536};
  std::array<bool, 3> high_byte_next{};  // lo/hi access: which byte comes next
  std::array<unsigned, 3> partial{};
  std::array<int, 3> latched{-1, -1, -1};  // a latched count being read, -1: none
  std::array<bool, 3> latch_high_next{};
};

struct Dac {
  int write_index = 0, write_component = 0;
  int read_index = 0, read_component = 0;
  std::array<int, 3> rgb{};
};

Pit g_pit;
Dac g_dac;
uint8_t g_speaker_port = 0x30;   // port 61h; bits 0 and 1 gate the speaker
int64_t g_retrace_start_ns = 0;  // when the last retrace began
bool g_looked_outside = false;   // a read since then found no retrace

int64_t now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void update_tone() {
  const bool on = (g_speaker_port & 0x03) == 0x03;
  display::active().tone(on ? kPitHertz / g_pit.divisor[2] : 0);
}

// The count channel 0 shows: it runs down from its divisor at the PIT's rate.
unsigned running_count(int channel) {
  const auto ticks = static_cast<unsigned long long>(now_ns()) * kPitHertz / 1000000000ull;
  return static_cast<unsigned>(g_pit.divisor[static_cast<size_t>(channel)] -
                               ticks % g_pit.divisor[static_cast<size_t>(channel)]) &
         0xFFFF;
}

uint8_t read_pit(int channel) {
  const size_t c = static_cast<size_t>(channel);
  const int count =
      g_pit.latched[c] >= 0 ? g_pit.latched[c] : static_cast<int>(running_count(channel));
  const bool high = g_pit.latch_high_next[c];
  g_pit.latch_high_next[c] = !high;
  if (high) g_pit.latched[c] = -1;  // both bytes read: the latch lets go
  return static_cast<uint8_t>(high ? count >> 8 : count);
}

void write_pit_control(uint8_t value) {
  const int channel = value >> 6;
  if (channel == 3) return;  // read-back command: not on this PIT
  const size_t c = static_cast<size_t>(channel);
  if (((value >> 4) & 3) == 0) {  // latch the count
    g_pit.latched[c] = static_cast<int>(running_count(channel));
    g_pit.latch_high_next[c] = false;
    return;
  }
  g_pit.high_byte_next[c] = false;
}

void write_pit(int channel, uint8_t value) {
  const size_t c = static_cast<size_t>(channel);
  if (!g_pit.high_byte_next[c]) {
    g_pit.partial[c] = value;
    g_pit.high_byte_next[c] = true;
    return;
  }
  g_pit.high_byte_next[c] = false;
  const unsigned divisor = g_pit.partial[c] | (unsigned{value} << 8);
  g_pit.divisor[c] = divisor == 0 ? 65536 : divisor;
  if (channel == 0) set_timer_divisor(divisor);
  if (channel == 2) update_tone();
}

uint8_t read_dac() {
  const gfx::Rgb c = dac_register(g_dac.read_index);
  const uint8_t eight[3] = {c.r, c.g, c.b};
  const uint8_t six = eight[g_dac.read_component] >> 2;
  if (++g_dac.read_component == 3) {
    g_dac.read_component = 0;
    g_dac.read_index = (g_dac.read_index + 1) & 0xFF;
  }
  return six;
}

void write_dac(uint8_t value) {
  g_dac.rgb[static_cast<size_t>(g_dac.write_component)] = value & 0x3F;
  if (++g_dac.write_component < 3) return;
  g_dac.write_component = 0;
  if (gfx::state().initialized)
    setrgbpalette(g_dac.write_index, g_dac.rgb[0], g_dac.rgb[1], g_dac.rgb[2]);
  g_dac.write_index = (g_dac.write_index + 1) & 0xFF;
}

// Bit 3 (and bit 0) are set while the beam returns to the top, 70 times a second. The first
// look outside a retrace sees none, so a loop waiting for the retrace to end ends; a second
// look sleeps until the next retrace instead of spinning, and the frame is shown there.
uint8_t read_retrace() {
  constexpr int64_t kPeriodNs = 1000000000 / kRefreshHertz;
  const int64_t now = now_ns();
  if (now - g_retrace_start_ns < kRetraceNs) return 0x09;
  if (!g_looked_outside) {
    g_looked_outside = true;
    return 0x00;
  }
  const int64_t next =
      g_retrace_start_ns + ((now - g_retrace_start_ns) / kPeriodNs + 1) * kPeriodNs;
  display::active().wait(static_cast<unsigned>((next - now + 999999) / 1000000));
  conio::run_wait_hook();
  g_retrace_start_ns = now_ns();
  g_looked_outside = false;
  return 0x09;
}

}  // namespace

gfx::Rgb dac_register(int reg) {
  const gfx::State& s = gfx::state();
  if (gfx::ega_palette_in_force() && reg >= 0 && reg < static_cast<int>(s.ega_dac.size()))
    return s.ega_dac[static_cast<size_t>(reg)];
  return s.palette[static_cast<size_t>(reg & 0xFF)];
}

uint8_t read_port(unsigned port) {
  switch (port & 0xFFFF) {
    case 0x40:
    case 0x41:
    case 0x42:
      return read_pit(static_cast<int>(port - 0x40));
    case 0x60:
      return keyboard_port();
    case 0x61:
      return g_speaker_port;
    case 0x64:
      return 0x1C;  // keyboard controller: ready, nothing waiting to be written
    case 0x3C7:
      return 0x03;  // the DAC is being read
    case 0x3C8:
      return static_cast<uint8_t>(g_dac.write_index);
    case 0x3C9:
      return read_dac();
    case 0x3DA:
      return read_retrace();
    default:
      return 0xFF;
  }
}

void write_port(unsigned port, uint8_t value) {
  switch (port & 0xFFFF) {
    case 0x40:
    case 0x41:
    case 0x42:
      write_pit(static_cast<int>(port - 0x40), value);
      break;
    case 0x43:
      write_pit_control(value);
      break;
    case 0x61:
      g_speaker_port = value;
      update_tone();
      break;
    case 0x3C7:
      g_dac.read_index = value;
      g_dac.read_component = 0;
      break;
    case 0x3C8:
      g_dac.write_index = value;
      g_dac.write_component = 0;
      break;
    case 0x3C9:
      write_dac(value);
      break;
    default:
      break;  // 20h (end of interrupt) and the rest: nothing to do
  }
}

void set_speaker(unsigned hertz) {
  if (hertz == 0) {
    g_speaker_port &= static_cast<uint8_t>(~0x03);
  } else {
    const unsigned divisor = kPitHertz / hertz;
    g_pit.divisor[2] = divisor < 1 ? 1 : divisor > 65535 ? 65535 : divisor;
    g_speaker_port |= 0x03;
  }
  update_tone();
}

}  // namespace brix::dos

extern "C" {

unsigned char inportb(int portid) {
  return brix::dos::read_port(static_cast<unsigned>(portid));
}

int inport(int portid) {
  const unsigned low = brix::dos::read_port(static_cast<unsigned>(portid));
  return static_cast<int>(low |
                          (unsigned{brix::dos::read_port(static_cast<unsigned>(portid) + 1)} << 8));
}

void outportb(int portid, unsigned char value) {
  brix::dos::write_port(static_cast<unsigned>(portid), value);
}

void outport(int portid, int value) {
  brix::dos::write_port(static_cast<unsigned>(portid), static_cast<uint8_t>(value));
  brix::dos::write_port(static_cast<unsigned>(portid) + 1, static_cast<uint8_t>(value >> 8));
}

int inp(unsigned portid) {
  return brix::dos::read_port(portid);
}

unsigned inpw(unsigned portid) {
  return static_cast<unsigned>(inport(static_cast<int>(portid)));
}

int outp(unsigned portid, int value) {
  brix::dos::write_port(portid, static_cast<uint8_t>(value));
  return value & 0xFF;
}

unsigned outpw(unsigned portid, unsigned value) {
  outport(static_cast<int>(portid), static_cast<int>(value));
  return value & 0xFFFF;
}

}  // extern "C"
