// DOS's interrupt 21h: the console functions, strings in emulated memory, the date and time,
// the version, and the program's end.
#include <conio.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/dos/dos_memory.h"
#include "platform/dos/registers.h"

namespace brix::dos {
namespace {

// What DOS 0Ch may discard before its function: enough for any typed-ahead line, and an end
// even when the scripted input has ended (kbhit then answers yes for ever).
constexpr int kMostFlushedKeys = 256;

std::tm local_now(long* hundredths) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm t{};
  localtime_r(&now.tv_sec, &t);
  if (hundredths != nullptr) *hundredths = now.tv_nsec / 10000000;
  return t;
}

// A $-ended string at DS:DX (at most one segment long).
void write_dollar_string(const Registers& r) {
  const uint8_t* memory = dos::memory();
  for (unsigned i = 0; i < 0x10000; ++i) {
    const uint8_t c = memory[linear_address(r.ds, r.dx + i)];
    if (c == '$') break;
    putch(c);
  }
}

// Buffered input into DS:DX: byte 0 holds the room (the CR included), byte 1 receives the
// count, the text and a CR follow.
void read_buffered_line(const Registers& r) {
  uint8_t* memory = dos::memory();
  // Each byte's address wraps within the segment, as the offset did.
  const auto at = [&](unsigned i) -> uint8_t& { return memory[linear_address(r.ds, r.dx + i)]; };
  const int room = at(0);
  if (room == 0) return;
  char line[2 + 256 + 1];
  line[0] = static_cast<char>(room - 1);
  cgets(line);
  const unsigned count = static_cast<unsigned char>(line[1]);
  at(1) = static_cast<uint8_t>(count);
  for (unsigned i = 0; i < count; ++i) at(2 + i) = static_cast<uint8_t>(line[2 + i]);
  at(2 + count) = '\r';
}

void console_input(Registers& r, unsigned function) {
  switch (function) {
    case 0x01:
      set_low(r.ax, static_cast<unsigned>(getche()));
      break;
    case 0x06:
      if (low(r.dx) != 0xFF) {
        putch(low(r.dx));
        set_low(r.ax, low(r.dx));
      } else {
        const bool waiting = kbhit() != 0;
        set_flag(r.flags, kZeroFlag, !waiting);
        set_low(r.ax, waiting ? static_cast<unsigned>(getch()) : 0);
      }
      break;
    case 0x07:
    case 0x08:
      set_low(r.ax, static_cast<unsigned>(getch()));
      break;
    case 0x0A:
      read_buffered_line(r);
      break;
    default:
      break;
  }
}

}  // namespace

void dos_interrupt(Registers& r) {
  const unsigned function = high(r.ax);
  switch (function) {
    case 0x01:
    case 0x06:
    case 0x07:
    case 0x08:
    case 0x0A:
      console_input(r, function);
      break;
    case 0x02:
      putch(low(r.dx));
      set_low(r.ax, low(r.dx));
      break;
    case 0x09:
      write_dollar_string(r);
      set_low(r.ax, '$');
      break;
    case 0x0B:
      set_low(r.ax, kbhit() ? 0xFF : 0x00);
      break;
    case 0x0C:  // discard typed-ahead keys, then read as function AL does
      for (int i = 0; i < kMostFlushedKeys && kbhit(); ++i) getch();
      console_input(r, low(r.ax));
      break;
    case 0x2A: {
      const std::tm t = local_now(nullptr);
      r.cx = static_cast<uint16_t>(t.tm_year + 1900);
      r.dx = static_cast<uint16_t>((t.tm_mon + 1) << 8 | t.tm_mday);
      set_low(r.ax, static_cast<unsigned>(t.tm_wday));
      break;
    }
    case 0x2C: {
      long hundredths = 0;
      const std::tm t = local_now(&hundredths);
      r.cx = static_cast<uint16_t>(t.tm_hour << 8 | t.tm_min);
      r.dx = static_cast<uint16_t>(t.tm_sec << 8 | hundredths);
      break;
    }
    case 0x30:  // DOS 5.0
      r.ax = 0x0005;
      r.bx = 0;
      r.cx = 0;
      break;
    case 0x35:  // a vector as segment:offset: handlers here are no such thing
      r.es = 0;
      r.bx = 0;
      break;
    case 0x4C:
      std::fflush(nullptr);
      std::exit(low(r.ax));
    default:
      break;
  }
}

}  // namespace brix::dos
