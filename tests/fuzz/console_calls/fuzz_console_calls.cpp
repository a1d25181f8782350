// Random sequences of conio.h and dos.h calls with random arguments on a headless display, in
// text mode, in graphics and after closegraph: text output at any place of any window, blocks
// of cells saved, put and moved, keys with echo, every interrupt service with any registers,
// the ports, the emulated memory and the vectors. Nothing may crash or read or write outside
// its buffers (the sanitizers watch).
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include "tests/support/seams/fresh_graphics.h"
#include "tests/support/seams/headless.h"

namespace {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  unsigned short word() { return static_cast<unsigned short>(byte() << 8 | byte()); }
  // Small numbers mostly, and the edges of int.
  int number() {
    switch (byte() % 4) {
      case 0:
        return INT_MIN + byte() % 2;
      case 1:
        return INT_MAX - byte() % 2;
      default:
        return static_cast<int8_t>(byte());
    }
  }
  std::string text() {
    std::string s;
    for (int n = byte() % 24; n > 0; --n)
      if (const uint8_t b = byte()) s.push_back(static_cast<char>(b));
    return s;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

volatile int g_handled = 0;
void handler() {
  g_handled = g_handled + inportb(0x60);
}

// Room for a block of every cell of the largest screen (1024 x 768: 128 x 96 cells).
unsigned char g_cells[2 * 128 * 96];

void console_call(Input& in) {
  switch (in.byte() % 13) {
    case 0:
      gotoxy(in.number(), in.number());
      break;
    case 1:
      window(in.number(), in.number(), in.number(), in.number());
      break;
    case 2:
      cputs(in.text().c_str());
      break;
    case 3:
      cprintf("%s%d", in.text().c_str(), in.number());
      break;
    case 4:
      putch(in.number());
      break;
    case 5:
      textattr(in.number());
      break;
    case 6:
      (in.byte() % 2 ? clreol : clrscr)();
      break;
    case 7:
      (in.byte() % 2 ? delline : insline)();
      break;
    case 8:
      textmode(in.number());
      break;
    case 9:
      ungetch(in.number());
      if (kbhit()) getche();
      break;
    case 10: {
      char line[2 + 8 + 1];
      line[0] = static_cast<char>(in.byte() % 9);
      cgets(line);
      break;
    }
    case 11: {
      const int left = in.number(), top = in.number(), right = in.number(), bottom = in.number();
      switch (in.byte() % 3) {
        case 0:
          gettext(left, top, right, bottom, g_cells);
          break;
        case 1:
          puttext(left, top, right, bottom, g_cells);
          break;
        default:
          movetext(left, top, right, bottom, in.number(), in.number());
      }
      break;
    }
    default:
      wherex();
      wherey();
  }
}

void dos_call(Input& in) {
  switch (in.byte() % 6) {
    case 0: {
      static const int kInterrupts[] = {0x10, 0x16, 0x1A, 0x21, 0x33, 0x08};
      union REGS r;
      r.x.ax = in.word();
      if (r.h.ah == 0x4C) r.h.ah = 0x30;  // DOS's end of the program ends the run
      r.x.bx = in.word();
      r.x.cx = in.word();
      r.x.dx = in.word();
      r.x.si = r.x.di = r.x.flags = in.word();
      struct SREGS s;
      s.es = s.ds = in.word();
      s.cs = s.ss = 0;
      int86x(kInterrupts[in.byte() % 6], &r, &r, &s);
      break;
    }
    case 1:
      outportb(in.word(), in.byte());
      inportb(in.word());
      break;
    case 2: {
      const unsigned segment = in.word(), offset = in.word();
      pokeb(segment, offset, static_cast<char>(in.byte()));
      poke(segment, offset, in.number());
      peek(segment, offset);
      static_cast<unsigned char*>(MK_FP(segment, offset))[0] = in.byte();
      break;
    }
    case 3: {
      const int vector = in.number();
      if (in.byte() % 2) {
        setvect(vector, handler);
      } else {
        setvect(vector, static_cast<brix_interrupt_handler>(nullptr));
      }
      delay(in.byte() % 3);
      break;
    }
    case 4:
      sound(static_cast<unsigned>(in.number()));
      nosound();
      break;
    default: {
      struct date d;
      struct time t;
      getdate(&d);
      gettime(&t);
    }
  }
}

}  // namespace

// The console's copy of its text on standard output is of no use here, and would fill the log.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return std::freopen("/dev/null", "w", stdout) != nullptr ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  brix::test::reset_graphics();
  brix::test::use_headless(in.text());
  for (int calls = 0; calls < 64 && !in.done(); ++calls) {
    switch (in.byte() % 8) {
      case 0: {
        static const int kSizes[][2] = {{640, 480}, {320, 200}, {4, 4}, {12, 9}};
        const int* wh = kSizes[in.byte() % 4];
        brix::test::fresh_screen(wh[0], wh[1]);
        break;
      }
      case 1:
        closegraph();
        break;
      case 2:
      case 3:
      case 4:
        console_call(in);
        break;
      default:
        dos_call(in);
    }
  }
  for (int v = 0; v < 256; ++v) setvect(v, static_cast<brix_interrupt_handler>(nullptr));
  closegraph();
  return 0;
}
