// The graphics library's one context: everything it remembers between calls, in one object.
// Internal to the platform; programs use graphics.h.
//
// Where the platform keeps state, all of it (each with the way back to its start):
// - graphics, this Context: the program's wiring (the user driver table, the observer) and
//   one session of graphics (State: surface, driver, settings, the raster kernels' buffers;
//   the stroked fonts and their glyphs; the records handed out). reset_session() starts a
//   session afresh; initgraph and closegraph call it, and so do the tests' fresh screens.
// - the active display: platform/display/display.h, set_active(nullptr) (chosen again at the
//   next need).
// - the video BIOS adapter: platform/bios/adapter.h, install_adapter(nullptr) (the emulated
//   one).
// - the random generator's seed: platform/runtime/dosrt.h, srand(1) (a fresh program's).
// - the terminal while a display holds it: platform/display/terminal_session.h, restore().
// - conio: the key given back with ungetch (platform/conio/conio.cpp) and the console's
//   window, colours and cursor (platform/conio/conio_text.cpp); no reset yet.
// - the emulated first megabyte of dos.h: platform/dos/dos_memory.h, memory(); no reset yet.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <graphics.h>
#include "platform/graphics/raster/raster_scratch.h"
#include "platform/graphics/text/stroked_font.h"
#include "platform/surface/surface.h"

namespace brix::gfx {

struct ModeInfo {
  int width = 0;
  int height = 0;
  int xasp = 10000;  // pixel shape as the classic library reports it: xasp / yasp
  int yasp = 10000;
  std::string name;
  int max_color = 255;  // getmaxcolor; also the drawing colour a mode starts with
  // The default-palette entries colours 0, 1, ... of the mode show on entry (a classic
  // four-colour palette, say); empty: the driver's palette as it is.
  std::vector<uint8_t> colours = {};
  // The classic EGA and VGA sixteen-colour palette: entries hold EGA colour values 0-63, which
  // name DAC registers (see ega_palette.h); false: entries name colours of the 256.
  bool ega_palette = false;
};

// Numbers installuserdriver hands out: kFirstUserDriver upwards, after the classic built-in
// drivers 1-10.
constexpr int kFirstUserDriver = 11;
// Pages every mode has: setactivepage and setvisualpage take 0 .. kPageCount - 1.
constexpr int kPageCount = 2;
constexpr int kMaxUserDrivers = 10;
// Numbers installuserfont hands out: kFirstUserFont upwards, after the stroked fonts 1-10.
constexpr int kFirstUserFont = 11;
constexpr int kMaxUserFonts = 20;

// A driver registered with installuserdriver; its number is its index + kFirstUserDriver.
struct UserDriver {
  std::string name;
  int (*detect)() = nullptr;  // either form of detect routine, or none
  int16_t (*detect16)() = nullptr;
};

struct DriverInfo {
  std::string name;             // as installed, e.g. "BRIX256"
  std::vector<ModeInfo> modes;  // indexed by mode number
  int lowest_mode = 0;          // modes below it are not offered
  Palette256 default_palette{};
};

// Screen rectangle of the viewport, inclusive edges.
struct Viewport {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool clip = true;
};

struct TextSettings {
  int font = DEFAULT_FONT;
  int direction = HORIZ_DIR;
  int charsize = 1;
  int horiz = LEFT_TEXT;
  int vert = TOP_TEXT;
  int multx = 1, divx = 1, multy = 1, divy = 1;  // scale of charsize 0
};

// Notified of lifecycle changes; the display layer implements it. Drawing itself is not
// reported: a display reads the surface when the program waits.
class GraphicsObserver {
 public:
  virtual ~GraphicsObserver() = default;
  virtual void graphics_entered(int mode) = 0;  // initgraph or setgraphmode succeeded
  virtual void text_mode_entered() = 0;         // restorecrtmode
  virtual void graphics_closed() = 0;           // closegraph
};

// What one session of graphics draws with, from initgraph to closegraph.
struct State {
  bool initialized = false;  // initgraph succeeded and closegraph not yet called
  bool text_mode = false;    // between restorecrtmode and setgraphmode
  int error = grOk;          // what graphresult reports next

  DriverInfo driver;
  bool driver_loaded = false;
  int driver_number = -1;
  std::string driver_path;  // directory given to initgraph; fonts load from here too
  std::string driver_file;  // the file initgraph looked for last, named in error messages
  std::string font_file;    // the stroked font file looked for last, named in error messages
  int mode = 0;
  int aspect_x = 0, aspect_y = 0;  // setaspectratio's since the mode was entered; 0: the mode's

  Surface surface;  // the active page: every drawing call draws here
  // The pages by number; pages[active_page] stays empty while its pixels are in surface, and a
  // page neither drawn to nor shown since the mode was entered has none.
  std::array<Surface, kPageCount> pages;
  int active_page = 0;
  int visual_page = 0;            // the page displays show
  Palette256 palette{};           // the live palette
  palettetype palette16{};        // what getpalette reports
  std::array<Rgb, 64> ega_dac{};  // the DAC registers EGA colour values name (ega_palette modes)
  uint32_t content_serial = 0;    // bumped by anything that changes pixels
  uint32_t palette_serial = 0;    // bumped by anything that changes the palette

  Viewport viewport{0, 0, -1, -1, true};  // empty until a mode gives the surface a size
  int cp_x = 0, cp_y = 0;                 // current position, viewport-relative

  int color = 0;
  int bkcolor = 0;
  int write_mode = COPY_PUT;

  int line_style = SOLID_LINE;
  uint16_t user_line_pattern = 0xFFFF;
  int thickness = NORM_WIDTH;

  int fill_style = SOLID_FILL;
  int fill_color = 0;
  std::array<uint8_t, 8> user_fill{};  // pattern given to setfillpattern

  TextSettings text;
  arccoordstype last_arc{};

  RasterScratch raster_scratch;  // buffers the kernels reuse; nothing in them outlives a call
};

// Font numbers 0-10: font 0 is built in, 1-10 are stroked fonts read from files; installuserfont's
// follow them.
constexpr int kFontNumbers = 11;
static_assert(kFirstUserFont == kFontNumbers, "user fonts follow the stroked fonts");
constexpr int kFontSlots = kFontNumbers + kMaxUserFonts;

// Everything of a session; reset_session() replaces it with a fresh one.
struct Session {
  State state;
  std::array<std::optional<LoadedFont>, kFontSlots> fonts;  // stroked fonts as loaded
  // Records handed out by pointer, which a program may write into.
  palettetype default_palette_record = {
      MAXCOLORS + 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};  // getdefaultpalette
  char error_message[128] = {};                                                // grapherrormsg
  char invalid_mode_name[16] = "invalid mode";  // getmodename of a mode the driver lacks
};

struct Context {
  // The program's wiring, kept for the life of the process. (The observer of the lifecycle,
  // wiring too, is kept beside it: a static initialiser may set it before this is built.)
  std::vector<UserDriver> user_drivers;  // installuserdriver's table, as installed
  std::vector<std::string> user_fonts;   // installuserfont's files: font kFirstUserFont + index
  // The copies of fonts 1-10 compiled into the program that registerbgifont chose over files.
  std::array<std::span<const uint8_t>, kFontNumbers> linked_fonts{};
  unsigned graph_buf_size = 4096;  // setgraphbufsize's; nothing depends on it here
  Session session;
};

namespace detail {
// Storage of the one context; reach it through context() and state(). No static initialiser
// uses it, so the order in which globals are built does not matter.
extern Context g_context;
// The display layer when the program has one; constant-initialised, so set_observer works
// from any static initialiser.
extern constinit GraphicsObserver* g_observer;
}  // namespace detail

inline Context& context() {
  return detail::g_context;
}

// The drawing state of the session; inline so the hot drawing calls reach it without a call.
inline State& state() {
  return detail::g_context.session.state;
}

// Starts a fresh session: no surface, no driver, default settings, no fonts, empty buffers.
// The wiring stays; the change serials keep counting up, so displays see the change; and the
// error report (the pending code, the files its message names) stays for a program that reads
// it after closegraph.
void reset_session();

// The change serials are read by a display's own thread while the program draws, so they are
// written and read as relaxed atomics (the program's thread is the only writer: a load and a
// store, no locked instruction).
inline void bump_serial(uint32_t& serial) {
  std::atomic_ref<uint32_t> a(serial);
  a.store(a.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}
inline uint32_t read_serial(const uint32_t& serial) {
  return std::atomic_ref<uint32_t>(const_cast<uint32_t&>(serial)).load(std::memory_order_relaxed);
}

// Records an error for graphresult.
inline void set_error(int code) {
  state().error = code;
}

// The observer of the lifecycle (nullptr: none, the start value).
inline void set_observer(GraphicsObserver* o) {
  detail::g_observer = o;
}
inline GraphicsObserver* observer() {
  return detail::g_observer;
}

// A mode of the loaded driver (size, pixel shape, name), or nullptr when no driver is loaded
// or it has no such mode: the one place a mode's facts are looked up.
const ModeInfo* mode_info(int mode);
// The mode in force, or nullptr while no driver is loaded.
const ModeInfo* current_mode_info();

// A pixel's shape, x wide for y high.
struct AspectRatio {
  int x = 10000, y = 10000;
};
// The shape of a mode's pixels as its driver gives it (square when there is no such mode):
// the one reading of a mode's aspect, for getaspectratio, round shapes and the displays.
AspectRatio mode_aspect(int mode);

// The aspect drawing uses now: setaspectratio's since the mode was entered, else the mode's.
inline AspectRatio drawing_aspect(const State& s) {
  return s.aspect_x > 0 ? AspectRatio{s.aspect_x, s.aspect_y} : mode_aspect(s.mode);
}

// Resets every drawing setting to the library's defaults and clears the surface.
void reset_drawing_state();

// The same without touching the pixels (graphdefaults).
void reset_settings();

// The 16-bit mask of a line style (style 4: the user's mask).
uint16_t line_mask(int style, uint16_t user_pattern);

// The 8x8 pattern of a fill style, rows top first, most significant bit leftmost.
std::array<uint8_t, 8> fill_pattern_bits(int style);

}  // namespace brix::gfx
