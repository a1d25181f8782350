// The BIOS's interrupts 10h (video), 16h (keyboard) and 1Ah (clock) on the console and the
// graphics library; what the video BIOS does not know here goes to the emulated adapter.
#include <conio.h>
#include <graphics.h>
#include <time.h>

#include "platform/bios/bios.h"
#include "platform/conio/console_access.h"
#include "platform/console/key_codes.h"
#include "platform/console/scan_codes.h"
#include "platform/display/display.h"
#include "platform/dos/dos_memory.h"
#include "platform/dos/ports.h"
#include "platform/dos/program_waits.h"
#include "platform/dos/registers.h"
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/state.h"

namespace brix::dos {
namespace {

bool in_graphics() {
  const gfx::State& s = gfx::state();
  return s.initialized && !s.text_mode;
}

uint8_t bcd(int v) {
  return static_cast<uint8_t>((v / 10 % 10) << 4 | (v % 10));
}

tm local_now() {
  const time_t now = time(nullptr);
  tm t{};
  localtime_r(&now, &t);
  return t;
}

// Writes `count` copies of a cell from the cursor on, row after row; the cursor stays.
void write_cells(uint8_t character, uint8_t attribute, unsigned count) {
  console::ConioConsole& c = conio::current_console();
  console::CellGrid* grid = c.grid();
  if (grid == nullptr || grid->columns() <= 0) return;
  int column = grid->cursor_column(), row = grid->cursor_row();
  for (unsigned i = 0; i < count && c.write_cell(column, row, character, attribute); ++i) {
    if (++column == grid->columns()) {
      column = 0;
      ++row;
    }
  }
  c.flush();
}

void palette_service(Registers& r) {
  if (!in_graphics()) return;
  uint8_t* memory = dos::memory();
  switch (low(r.ax)) {
    case 0x00:  // one palette register
      setpalette(low(r.bx), high(r.bx));
      break;
    case 0x10:  // one DAC register: DH red, CH green, CL blue
      setrgbpalette(r.bx & 0xFF, high(r.dx), high(r.cx), low(r.cx));
      break;
    case 0x12:  // a block of DAC registers from ES:DX
      for (unsigned i = 0; i < r.cx && r.bx + i < 256; ++i) {
        const uint8_t* rgb = memory + linear_address(r.es, r.dx + 3 * i);
        setrgbpalette(static_cast<int>(r.bx + i), rgb[0], rgb[1], rgb[2]);
      }
      break;
    case 0x15: {  // read one DAC register
      const gfx::Rgb c = dac_register(r.bx & 0xFF);
      set_high(r.dx, c.r >> 2);
      set_high(r.cx, c.g >> 2);
      set_low(r.cx, c.b >> 2);
      break;
    }
    case 0x17:  // read a block of DAC registers into ES:DX
      for (unsigned i = 0; i < r.cx && r.bx + i < 256; ++i) {
        const gfx::Rgb c = dac_register(static_cast<int>(r.bx + i));
        uint8_t* rgb = memory + linear_address(r.es, r.dx + 3 * i);
        rgb[0] = c.r >> 2;
        rgb[1] = c.g >> 2;
        rgb[2] = c.b >> 2;
      }
      break;
    default:
      break;
  }
}

// The key int 16h reports: AL the character (0 for an extended key), AH the scan code.
uint16_t read_key_word() {
  const int code = getch();
  if (code != 0) {
    return static_cast<uint16_t>(console::scan_code_of(console::ascii_key(code)) << 8 | code);
  }
  return static_cast<uint16_t>((getch() & 0xFF) << 8);
}

// The BIOS's pixel services, in graphics: screen coordinates whatever the viewport, on the page
// being drawn. Off the screen a write does nothing and a read gives 0.
uint8_t* screen_pixel(unsigned column, unsigned row) {
  gfx::State& s = gfx::state();
  if (!in_graphics() || column >= static_cast<unsigned>(s.surface.width) ||
      row >= static_cast<unsigned>(s.surface.height))
    return nullptr;
  return s.surface.pixels.data() + size_t{row} * static_cast<size_t>(s.surface.width) + column;
}

void write_pixel(const Registers& r) {
  uint8_t* p = screen_pixel(r.cx, r.dx);
  if (p == nullptr) return;
  gfx::mark_frame_changed(gfx::state());
  const uint8_t colour = low(r.ax);
  // Bit 7 asks for exclusive-or where colours need fewer bits; in 256 colours it is a colour bit.
  const gfx::ModeInfo* mode = gfx::current_mode_info();
  const bool exclusive = (colour & 0x80) != 0 && mode != nullptr && mode->max_color < 0x80;
  *p = exclusive ? static_cast<uint8_t>(*p ^ (colour & 0x7F)) : colour;
}

}  // namespace

void video_interrupt(Registers& r) {
  console::ConioConsole& c = conio::current_console();
  switch (high(r.ax)) {
    case 0x00: {  // set the mode: the text modes leave graphics and clear the screen
      const unsigned mode = low(r.ax) & 0x7F;
      if (mode == 2 || mode == 3 || mode == 7) {
        if (in_graphics()) restorecrtmode();
        textmode(C80);
      }
      break;
    }
    case 0x01:  // the cursor's shape: bit 5 of CH hides it
      _setcursortype((high(r.cx) & 0x20) ? _NOCURSOR : _NORMALCURSOR);
      break;
    case 0x02:  // put the cursor at row DH, column DL
      c.place_cursor(low(r.dx), high(r.dx));
      c.flush();
      break;
    case 0x03:  // where the cursor is, and its shape
      if (c.grid() != nullptr) {
        set_low(r.dx, static_cast<unsigned>(c.grid()->cursor_column()));
        set_high(r.dx, static_cast<unsigned>(c.grid()->cursor_row()));
      }
      r.cx = 0x0607;
      break;
    case 0x08: {  // the character and attribute at the cursor
      uint8_t character = 0, attribute = 0;
      if (c.grid() != nullptr)
        c.grid()->cell_at(c.grid()->cursor_column(), c.grid()->cursor_row(), character, attribute);
      r.ax = static_cast<uint16_t>(attribute << 8 | character);
      break;
    }
    case 0x09:  // CX copies of AL in attribute BL
      write_cells(low(r.ax), low(r.bx), r.cx);
      break;
    case 0x0A:  // CX copies of AL in the current attribute
      write_cells(low(r.ax), c.attribute(), r.cx);
      break;
    case 0x0C:  // write pixel AL at column CX, row DX (bit 7 of AL: exclusive-or)
      write_pixel(r);
      break;
    case 0x0D: {  // read the pixel at column CX, row DX into AL
      const uint8_t* p = screen_pixel(r.cx, r.dx);
      set_low(r.ax, p != nullptr ? *p : 0);
      break;
    }
    case 0x0E:  // teletype
      c.put(low(r.ax));
      c.flush();
      break;
    case 0x0F:  // the mode, its columns, the page
      set_low(r.ax, in_graphics() ? 0x12 : 0x03);
      set_high(r.ax, c.grid() != nullptr ? static_cast<unsigned>(c.grid()->columns()) : 80);
      set_high(r.bx, 0);
      break;
    case 0x10:
      palette_service(r);
      break;
    case 0x1A:  // display combination: a VGA with a colour screen
      if (low(r.ax) == 0x00) {
        set_low(r.ax, 0x1A);
        r.bx = 0x0008;
      }
      break;
    default:  // alternate select (12h) and the rest: the adapter's own
      bios::int86(0x10, r, r);
      break;
  }
}

void keyboard_interrupt(Registers& r) {
  switch (high(r.ax)) {
    case 0x00:
    case 0x10:
      r.ax = read_key_word();
      break;
    case 0x01:
    case 0x11: {  // peek: the zero flag says whether a key waits
      program_waits();
      const bool waiting = kbhit() != 0;
      set_flag(r.flags, kZeroFlag, !waiting);
      if (!waiting) break;
      const int first = getch();
      if (first == 0) {
        const int scan = getch();
        conio::give_back_keys({0, scan});
        r.ax = static_cast<uint16_t>((scan & 0xFF) << 8);
      } else {
        conio::give_back_keys({first});
        r.ax = static_cast<uint16_t>(console::scan_code_of(console::ascii_key(first)) << 8 |
                                     (first & 0xFF));
      }
      break;
    }
    case 0x02:
    case 0x12:
      set_low(r.ax, display::active().keyboard_flags());
      break;
    case 0x05:  // store a key: CL the character, CH the scan code
      if (low(r.cx) != 0) {
        conio::give_back_keys({low(r.cx)});
      } else {
        conio::give_back_keys({0, high(r.cx)});
      }
      set_low(r.ax, 0);
      break;
    default:
      break;
  }
}

void clock_interrupt(Registers& r) {
  switch (high(r.ax)) {
    case 0x00: {  // ticks since midnight in CX:DX
      program_waits();
      const uint32_t ticks = ticks_since_midnight();
      r.cx = static_cast<uint16_t>(ticks >> 16);
      r.dx = static_cast<uint16_t>(ticks);
      set_low(r.ax, 0);
      break;
    }
    case 0x02: {  // the clock's time in BCD
      const tm t = local_now();
      r.cx = static_cast<uint16_t>(bcd(t.tm_hour) << 8 | bcd(t.tm_min));
      r.dx = static_cast<uint16_t>(bcd(t.tm_sec) << 8);
      break;
    }
    case 0x04: {  // the clock's date in BCD
      const tm t = local_now();
      const int year = t.tm_year + 1900;
      r.cx = static_cast<uint16_t>(bcd(year / 100) << 8 | bcd(year % 100));
      r.dx = static_cast<uint16_t>(bcd(t.tm_mon + 1) << 8 | bcd(t.tm_mday));
      break;
    }
    default:
      break;
  }
}

}  // namespace brix::dos
