// The plain calls of dos.h: pauses, the tone, the clock, the emulated memory, Ctrl-Break.
#include <dos.h>
#include <time.h>

#include <cstring>

#include "platform/display/display.h"
#include "platform/dos/dos_memory.h"
#include "platform/dos/ports.h"
#include "platform/dos/program_waits.h"

namespace {

using brix::dos::linear_address;
using brix::dos::memory;

// The emulated memory's address of a pointer into it, or -1.
long long address_of(const void* pointer) {
  const auto* p = static_cast<const uint8_t*>(pointer);
  const uint8_t* base = memory();
  if (p < base || p >= base + brix::dos::kMemorySize) return -1;
  return p - base;
}

tm local_now(long* nanoseconds) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  if (nanoseconds != nullptr) *nanoseconds = now.tv_nsec;
  return local;
}

// DOS's Ctrl-Break checking, as setcbrk left it.
int g_break_checking = 0;

}  // namespace

extern "C" {

unsigned brix_sleep(unsigned seconds) {
  // In steps, so that a long pause cannot overflow the milliseconds.
  for (; seconds > 1000; seconds -= 1000) delay(1000u * 1000u);
  delay(seconds * 1000u);
  return 0;
}

void sound(unsigned frequency) {
  brix::dos::set_speaker(frequency <= 20000 ? frequency : 0);
}

void nosound(void) {
  brix::dos::set_speaker(0);
}

void brix_getdate(struct date* datep) {
  if (datep == nullptr) return;
  const tm t = local_now(nullptr);
  datep->da_year = t.tm_year + 1900;
  datep->da_mon = static_cast<char>(t.tm_mon + 1);
  datep->da_day = static_cast<char>(t.tm_mday);
}

void gettime(struct time* timep) {
  if (timep == nullptr) return;
  long ns = 0;
  const tm t = local_now(&ns);
  timep->ti_hour = static_cast<unsigned char>(t.tm_hour);
  timep->ti_min = static_cast<unsigned char>(t.tm_min);
  timep->ti_sec = static_cast<unsigned char>(t.tm_sec);
  timep->ti_hund = static_cast<unsigned char>(ns / 10000000);
}

void setdate(struct date* datep) {
  (void)datep;
}

void settime(struct time* timep) {
  (void)timep;
}

void disable(void) {}
void enable(void) {}
void _disable(void) {}
void _enable(void) {}

void segread(struct SREGS* segp) {
  if (segp != nullptr) std::memset(segp, 0, sizeof *segp);
}

void* brix_dos_pointer(unsigned segment, unsigned offset) {
  brix::dos::refresh_bios_data();
  return memory() + linear_address(segment, offset);
}

// Addresses split at 64 KB boundaries (A000:1234 stays A000:1234), those above the first
// megabyte as FFFF:offset.
constexpr long long kHighMemory = 0x100000, kHighSegmentBase = 0xFFFF0;

unsigned brix_dos_segment(const void* pointer) {
  const long long a = address_of(pointer);
  if (a < 0) return 0;
  return a >= kHighMemory ? 0xFFFFu : static_cast<unsigned>((a >> 16) << 12);
}

unsigned brix_dos_offset(const void* pointer) {
  const long long a = address_of(pointer);
  if (a < 0) return static_cast<unsigned>(reinterpret_cast<uintptr_t>(pointer) & 0xFFFF);
  return static_cast<unsigned>(a >= kHighMemory ? a - kHighSegmentBase : a & 0xFFFF);
}

int peek(unsigned segment, unsigned offset) {
  brix::dos::program_waits();  // a loop that watches the tick count waits in effect
  brix::dos::refresh_bios_data();
  const uint8_t* m = memory();
  const size_t a = linear_address(segment, offset);
  return static_cast<int16_t>(m[a] | (m[a + 1] << 8));
}

char peekb(unsigned segment, unsigned offset) {
  brix::dos::program_waits();
  brix::dos::refresh_bios_data();
  return static_cast<char>(memory()[linear_address(segment, offset)]);
}

void poke(unsigned segment, unsigned offset, int value) {
  uint8_t* m = memory();
  const size_t a = linear_address(segment, offset);
  m[a] = static_cast<uint8_t>(value);
  m[a + 1] = static_cast<uint8_t>(value >> 8);
}

void pokeb(unsigned segment, unsigned offset, char value) {
  memory()[linear_address(segment, offset)] = static_cast<uint8_t>(value);
}

void ctrlbrk(int (*handler)(void)) {
  (void)handler;  // no Ctrl-Break interrupt comes to call it
}

int getcbrk(void) {
  return g_break_checking;
}

int setcbrk(int cbrkvalue) {
  g_break_checking = cbrkvalue != 0 ? 1 : 0;
  return g_break_checking;
}

}  // extern "C"
