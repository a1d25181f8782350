#include "platform/dos/interrupt_vectors.h"

#include <dos.h>
#include <time.h>

#include <array>
#include <vector>

#include "platform/conio/console_access.h"
#include "platform/display/display.h"

namespace {

constexpr int kTimer = 0x08, kKeyboard = 0x09, kUserTick = 0x1C;
constexpr double kPitHertz = 1193182.0;
// At most this many timer interrupts at once, after a long wait (a minute at the normal rate).
constexpr int64_t kMostTicksAtOnce = 1092;

void no_handler(...) {}
void no_handler_plain() {}

// The BIOS's own timer handler calls the user tick, as on the PC.
void call_vector(int n);
void bios_timer(...) {
  call_vector(kUserTick);
}
void bios_timer_plain() {
  call_vector(kUserTick);
}

// A vector's handler, in the form it was set in: a C++ handler declared with () is called as
// one, every other one through the (...) form (the only form C's () handlers have here).
struct Vector {
  brix_interrupt_handler variadic = nullptr;
  brix_plain_interrupt_handler plain = nullptr;
  friend bool operator==(const Vector&, const Vector&) = default;
};

using Table = std::array<Vector, 256>;

const Table& defaults() {
  static const Table t = [] {
    Table d{};
    d.fill(Vector{&no_handler, nullptr});
    d[kTimer] = Vector{&bios_timer, nullptr};
    return d;
  }();
  return t;
}

// The plain twin of a default handler, for a program that keeps the old vector as ().
brix_plain_interrupt_handler plain_twin(brix_interrupt_handler h) {
  if (h == &no_handler) return &no_handler_plain;
  if (h == &bios_timer) return &bios_timer_plain;
  return nullptr;
}

struct Vectors {
  Table handler = defaults();
  bool taken(int n) const {
    return !(handler[static_cast<size_t>(n)] == defaults()[static_cast<size_t>(n)]);
  }
};

Vectors& vectors() {
  static Vectors v;
  return v;
}

uint8_t g_keyboard_port = 0;
std::vector<uint8_t> g_polled_codes;  // codes not yet read by a program that polls the port
unsigned g_timer_divisor = 65536;
bool g_timing = false;
int64_t g_timer_start_ns = 0;
int64_t g_ticks_delivered = 0;
bool g_running = false;  // a handler is running: its own waits start nothing new

int64_t now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void restart_timer() {
  g_timer_start_ns = now_ns();
  g_ticks_delivered = 0;
}

std::vector<uint8_t> g_keyboard_codes;  // codes the keyboard handler has still to see

// How many of the waiting codes the handler sees at this wait: all but the break of a key made
// at this same wait (with its E0), which waits for the next one. So a key typed in one go is
// held down for a wait, and a game that looks at its table of held keys between waits sees it.
size_t codes_for_this_wait(const std::vector<uint8_t>& codes) {
  std::array<bool, 256> made_now{};
  for (size_t i = 0; i < codes.size(); ++i) {
    const bool grey = codes[i] == 0xE0 && i + 1 < codes.size();
    const uint8_t code = grey ? codes[i + 1] : codes[i];
    const size_t key = static_cast<size_t>((code & 0x7F) | (grey ? 0x80 : 0));
    if ((code & 0x80) != 0 && made_now[key]) return i;
    if ((code & 0x80) == 0) made_now[key] = true;
    if (grey) ++i;
  }
  return codes.size();
}

void run_keyboard() {
  brix::display::Display& d = brix::display::active();
  d.want_scan_codes(true);  // the display may have changed since setvect
  d.take_scan_codes(g_keyboard_codes);
  const size_t count = codes_for_this_wait(g_keyboard_codes);
  const std::vector<uint8_t> codes(g_keyboard_codes.begin(),
                                   g_keyboard_codes.begin() + static_cast<std::ptrdiff_t>(count));
  g_keyboard_codes.erase(g_keyboard_codes.begin(),
                         g_keyboard_codes.begin() + static_cast<std::ptrdiff_t>(count));
  for (const uint8_t code : codes) {
    g_keyboard_port = code;
    call_vector(kKeyboard);
  }
}

void run_timer() {
  const double elapsed = static_cast<double>(now_ns() - g_timer_start_ns) / 1e9;
  const auto due = static_cast<int64_t>(elapsed * kPitHertz / g_timer_divisor);
  int64_t count = due - g_ticks_delivered;
  if (count > kMostTicksAtOnce) count = kMostTicksAtOnce;
  g_ticks_delivered = due;
  for (int64_t i = 0; i < count; ++i) call_vector(kTimer);
}

void call_vector(int n) {
  const Vector& v = vectors().handler[static_cast<size_t>(n)];
  if (v.plain != nullptr) {
    v.plain();
  } else {
    v.variadic();
  }
}

void set_vector(int interruptno, Vector vector) {
  Vectors& v = vectors();
  const size_t n = static_cast<size_t>(interruptno & 0xFF);
  // A null handler would crash at the next interrupt: the default one takes its place.
  v.handler[n] = vector.variadic != nullptr || vector.plain != nullptr ? vector : defaults()[n];
  if (n == kKeyboard) {
    brix::display::active().want_scan_codes(v.taken(kKeyboard));
    if (!v.taken(kKeyboard)) g_keyboard_codes.clear();
  }
  const bool timing = v.taken(kTimer) || v.taken(kUserTick);
  if (timing && !g_timing) restart_timer();
  g_timing = timing;
  brix::conio::set_wait_hook(&brix::dos::run_due_interrupts);
}

}  // namespace

namespace brix::dos {

void run_due_interrupts() {
  if (g_running) return;
  g_running = true;
  if (vectors().taken(kKeyboard)) run_keyboard();
  if (g_timing) run_timer();
  g_running = false;
}

uint8_t keyboard_port() {
  if (!vectors().taken(kKeyboard) && !g_running) {
    // Each read takes the next code, as a keyboard that is read fast enough gives them.
    if (g_polled_codes.empty()) {
      display::Display& d = display::active();
      d.want_scan_codes(true);
      d.key_waiting();
      d.take_scan_codes(g_polled_codes);
    }
    if (!g_polled_codes.empty()) {
      g_keyboard_port = g_polled_codes.front();
      g_polled_codes.erase(g_polled_codes.begin());
    }
  }
  return g_keyboard_port;
}

void set_timer_divisor(unsigned divisor) {
  g_timer_divisor = divisor == 0 || divisor > 65536 ? 65536 : divisor;
  restart_timer();
}

}  // namespace brix::dos

extern "C" {

brix_interrupt_handler brix_getvect(int interruptno) {
  const Vector& v = vectors().handler[static_cast<size_t>(interruptno & 0xFF)];
  return v.variadic != nullptr ? v.variadic : reinterpret_cast<brix_interrupt_handler>(v.plain);
}

brix_plain_interrupt_handler brix_getvect_plain(int interruptno) {
  const Vector& v = vectors().handler[static_cast<size_t>(interruptno & 0xFF)];
  return v.plain != nullptr ? v.plain : plain_twin(v.variadic);
}

void setvect(int interruptno, brix_interrupt_handler isr) {
  // Our own defaults, given back, are defaults again.
  set_vector(interruptno, Vector{isr, nullptr});
}

void _chain_intr(brix_interrupt_handler target) {
  if (target != nullptr) target();
}

void brix_setvect_plain(int interruptno, brix_plain_interrupt_handler isr) {
  if (isr == &no_handler_plain) return set_vector(interruptno, Vector{&no_handler, nullptr});
  if (isr == &bios_timer_plain) return set_vector(interruptno, Vector{&bios_timer, nullptr});
  set_vector(interruptno, Vector{nullptr, isr});
}

}  // extern "C"
