// Random sequences of graphics.h calls with random arguments: whatever the order (drawing before
// initgraph, after closegraph, between modes and pages) and whatever the values, nothing crashes
// or reads or writes outside its buffers (the sanitizers watch), and a drawing call with
// clipping on changes no pixel outside the viewport.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <graphics.h>
#include "platform/graphics/pages.h"
#include "platform/graphics/state.h"
#include "tests/support/seams/fresh_graphics.h"

namespace {

// Reads the input as the calls' arguments; past its end everything is 0.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // Asked only between calls, so a call that starts on the last bytes still runs, with zeros for
  // the arguments it lacks.
  bool done() const { return at_ >= size_; }
  uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Mostly small numbers and the edges of int, so both clipping and overflow are reached.
  int number() {
    // Four of the eight remainders reach the default, a signed 16-bit value cut to -1099..1099.
    // The remainder keeps the sign in C++, so -1200 becomes -100 and coordinates left of or above
    // the screen stay common.
    switch (byte() % 8) {
      case 0:
        // The offset is 0 to 3 and points inward, here and in the next case, so the sum itself
        // cannot overflow.
        return INT_MIN + byte() % 4;
      case 1:
        return INT_MAX - byte() % 4;
      case 2:
        return static_cast<int8_t>(byte());
      case 3: {
        // Gathered in an unsigned value, first byte on top, so every 32-bit pattern can be reached
        // without shifting a signed number.
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | byte();
        return static_cast<int>(v);
      }
      default:
        return static_cast<int16_t>(byte() << 8 | byte()) % 1100;
    }
  }
  // A NUL-terminated text of up to 15 bytes.
  std::string text() {
    // A zero byte is dropped, not taken as the end: n counts the bytes tried, and the text may
    // come out shorter than n.
    std::string s;
    const int n = byte() % 16;
    for (int i = 0; i < n; ++i)
      if (const uint8_t b = byte()) s.push_back(static_cast<char>(b));
    return s;
  }
  void bytes(void* out, size_t n) {
    for (size_t i = 0; i < n; ++i) static_cast<uint8_t*>(out)[i] = byte();
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Given to installuserdriver as the driver's autodetect function, whose result is a mode number.
// It is a constant, so a run does not depend on the machine.
int detect_brix() {
  return 2;
}

// The largest image a call may store: big enough for a whole screen of mode 0.
constexpr unsigned kMaxImage = 4 + 320 * 200;

// Starts graphics by autodetection, through a driver installed by name, or, for half of the
// selector values, with a driver and mode that may not exist: the remainders run from -11 to 11
// and from -6 to 6.
void enter(Input& in) {
  static const char* kPaths[] = {"", "C:\\TC\\BGI", "/nonexistent", "."};
  int driver = 0, mode = 0;
  switch (in.byte() % 4) {
    case 0:
      driver = DETECT;
      break;
    case 1:
      driver = installuserdriver("BRIX256", detect_brix);
      mode = in.byte() % 6;
      break;
    default:
      driver = in.number() % 12;
      mode = in.number() % 7;
  }
  initgraph(&driver, &mode, kPaths[in.byte() % 4]);
}

// Calls that do not draw.
void set_something(Input& in) {
  char pattern[8];
  palettetype palette;
  switch (in.byte() % 24) {
    case 0:
      setcolor(in.number());
      break;
    case 1:
      setbkcolor(in.number());
      break;
    case 2:
      // The remainders here and below reach a little past the values graphics.h defines, on both
      // sides of zero: the line style runs from -5 to 5, where the defined ones are 0 to 4.
      setlinestyle(in.number() % 6, static_cast<unsigned>(in.number()), in.number() % 4);
      break;
    case 3:
      setfillstyle(in.number() % 13, in.number());
      break;
    case 4:
      in.bytes(pattern, sizeof pattern);
      setfillpattern(pattern, in.number());
      break;
    case 5:
      setwritemode(in.number() % 3);
      break;
    case 6:
      setviewport(in.number(), in.number(), in.number(), in.number(), in.byte() % 2);
      break;
    case 7:
      settextstyle(in.number() % 14, in.number() % 3, in.number() % 12);
      break;
    case 8:
      settextjustify(in.number() % 4, in.number() % 4);
      break;
    case 9:
      setusercharsize(in.number(), in.number(), in.number(), in.number());
      break;
    case 10:
      setpalette(in.number(), in.number());
      break;
    case 11:
      // Fills the whole struct, its size field included, so setallpalette also meets counts and
      // colours that getpalette would not hand out.
      in.bytes(&palette, sizeof palette);
      setallpalette(&palette);
      break;
    case 12:
      setrgbpalette(in.number(), in.number(), in.number(), in.number());
      break;
    case 13:
      setactivepage(in.number() % 3);
      break;
    case 14:
      setvisualpage(in.number() % 3);
      break;
    case 15:
      setaspectratio(in.number(), in.number());
      break;
    case 16:
      setgraphmode(in.number() % 7);
      break;
    case 17:
      moveto(in.number(), in.number());
      break;
    case 18:
      moverel(in.number(), in.number());
      break;
    case 19:
      registerbgifont(in.byte() % 2 ? triplex_font : gothic_font);
      break;
    case 20: {
      static const char* kNames[] = {"TRIP.CHR", "", "NOFILE.CHR", "BRIX256.BGI", "BOLD.CHR"};
      installuserfont(kNames[in.byte() % 5]);
      break;
    }
    case 21:
      restorecrtmode();
      break;
    case 22:
      graphdefaults();
      break;
    default:
      // Of the 24 selector values only 23 ends here; the calls that follow in the same input then
      // meet closed graphics.
      closegraph();
  }
}

// Calls that read: their answers are not checked, only that asking is safe.
void ask_something(Input& in) {
  viewporttype vp;
  linesettingstype ls;
  fillsettingstype fs;
  textsettingstype ts;
  arccoordstype ac;
  palettetype pal;
  char pattern[8];
  int a = 0, b = 0;
  // There is no selector in this function: one call runs every query, and the input pays only for
  // the arguments of those that take some.
  const std::string s = in.text();
  getviewsettings(&vp);
  getlinesettings(&ls);
  getfillsettings(&fs);
  gettextsettings(&ts);
  getarccoords(&ac);
  getpalette(&pal);
  getfillpattern(pattern);
  getaspectratio(&a, &b);
  getmoderange(in.number() % 12, &a, &b);
  (void)getmodename(in.number());
  (void)getdrivername();
  (void)getpixel(in.number(), in.number());
  (void)textwidth(s.c_str());
  (void)textheight(s.c_str());
  (void)imagesize(in.number(), in.number(), in.number(), in.number());
  (void)grapherrormsg(in.number());
  (void)graphresult();
}

// Calls that draw, or store the image that putimage draws.
void draw_something(Input& in, std::vector<uint8_t>& image) {
  const int n = in.byte() % 8 + 1;
  // Room for the x and y of the 8 points that n allows at most; a wider range for n needs a larger
  // array. All 16 are read whichever call is picked.
  int points[16];
  for (int& p : points) p = in.number();
  const std::string s = in.text();
  switch (in.byte() % 20) {
    case 0:
      putpixel(in.number(), in.number(), in.number());
      break;
    case 1:
      line(in.number(), in.number(), in.number(), in.number());
      break;
    case 2:
      lineto(in.number(), in.number());
      break;
    case 3:
      linerel(in.number(), in.number());
      break;
    case 4:
      rectangle(in.number(), in.number(), in.number(), in.number());
      break;
    case 5:
      drawpoly(n, points);
      break;
    case 6:
      fillpoly(n, points);
      break;
    case 7:
      arc(in.number(), in.number(), in.number(), in.number(), in.number());
      break;
    case 8:
      circle(in.number(), in.number(), in.number());
      break;
    case 9:
      ellipse(in.number(), in.number(), in.number(), in.number(), in.number(), in.number());
      break;
    case 10:
      fillellipse(in.number(), in.number(), in.number(), in.number());
      break;
    case 11:
      pieslice(in.number(), in.number(), in.number(), in.number(), in.number());
      break;
    case 12:
      sector(in.number(), in.number(), in.number(), in.number(), in.number(), in.number());
      break;
    case 13:
      bar(in.number(), in.number(), in.number(), in.number());
      break;
    case 14:
      bar3d(in.number(), in.number(), in.number(), in.number(), in.number(), in.byte() % 2);
      break;
    case 15:
      floodfill(in.number(), in.number(), in.number());
      break;
    case 16:
      outtextxy(in.number(), in.number(), s.c_str());
      break;
    case 17:
      outtext(s.c_str());
      break;
    case 18: {
      // The corners are kept in variables so that imagesize and getimage get the same rectangle.
      // The buffer has exactly the size imagesize answered, so a getimage that writes more runs
      // off the vector, where the sanitizer sees it. When the size is refused, image keeps what an
      // earlier call stored.
      const int l = in.number(), t = in.number(), r = in.number(), b = in.number();
      const unsigned size = imagesize(l, t, r, b);
      if (size == 0 || size > kMaxImage) return;
      image.assign(size, 0);
      getimage(l, t, r, b, image.data());
      return;
    }
    default:
      // The image may have been taken in another mode or before closegraph, so its size need not
      // suit the present screen. Nothing is drawn until some getimage has filled the buffer.
      if (!image.empty()) putimage(in.number(), in.number(), image.data(), in.number() % 6);
  }
}

// With clipping on, the pixels outside the viewport are as they were before the call.
void check_outside_unchanged(const std::vector<uint8_t>& before) {
  // The viewport is read after the call, which is sound because draw_something makes no call that
  // sets one. Without clipping there is no promise to check, and with another surface size there
  // is no pixel to compare with.
  const brix::gfx::State& s = brix::gfx::state();
  if (!s.viewport.clip || s.surface.pixels.size() != before.size()) return;
  for (int y = 0; y < s.surface.height; ++y) {
    const uint8_t* now = s.surface.row(y);
    const uint8_t* was = before.data() + static_cast<size_t>(y) * s.surface.width;
    const bool row_inside = y >= s.viewport.top && y <= s.viewport.bottom;
    for (int x = 0; x < s.surface.width; ++x) {
      // Both edges belong to the viewport: with left 10 and right 20, columns 10 and 20 may change
      // and 9 and 21 may not.
      const bool inside = row_inside && x >= s.viewport.left && x <= s.viewport.right;
      if (!inside && now[x] != was[x]) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Each input starts from the same state, so a failure can be repeated from its input alone,
  // whatever ran before it in the process.
  brix::test::reset_graphics();
  Input in(data, size);
  std::vector<uint8_t> image;
  // At most 48 calls bound the time of a long input. Of the eight selector values one enters
  // graphics, two change settings, one asks and four draw.
  for (int calls = 0; calls < 48 && !in.done(); ++calls) {
    switch (in.byte() % 8) {
      case 0:
        enter(in);
        break;
      case 1:
      case 2:
        set_something(in);
        break;
      case 3:
        ask_something(in);
        break;
      default: {
        // A full copy, taken before the draw since the check compares against it.
        const std::vector<uint8_t> before = brix::gfx::state().surface.pixels;
        draw_something(in, image);
        check_outside_unchanged(before);
      }
    }
    // Holds after every kind of call, not just drawing: the surface drawn on and the one shown,
    // which may be different pages, both have exactly width times height pixels. The row
    // arithmetic in check_outside_unchanged relies on this.
    const brix::gfx::State& s = brix::gfx::state();
    const brix::gfx::Surface& shown = brix::gfx::visible_frame();
    if (s.surface.pixels.size() != static_cast<size_t>(s.surface.width) * s.surface.height ||
        shown.pixels.size() != static_cast<size_t>(shown.width) * shown.height)
      std::abort();
  }
  closegraph();
  return 0;
}
