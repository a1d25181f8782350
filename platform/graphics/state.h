// The library's one drawing state: the surface, the loaded driver and every setting.
// Internal to the platform; programs use graphics.h.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <graphics.h>
#include "platform/graphics/raster/polygon_scratch.h"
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

struct State {
  std::vector<UserDriver> user_drivers;  // kept across closegraph, as installed
  // Kept across closegraph too: installuserfont's files (font kFirstUserFont + index), and the
  // copies of fonts 1-10 compiled into the program that registerbgifont chose instead of files.
  std::vector<std::string> user_fonts;
  std::array<std::span<const uint8_t>, kFirstUserFont> linked_fonts{};
  unsigned graph_buf_size = 4096;  // setgraphbufsize's; nothing depends on it here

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
  int visual_page = 0;          // the page displays show
  Palette256 palette{};         // the live palette
  palettetype palette16{};      // what getpalette reports
  uint32_t content_serial = 0;  // bumped by anything that changes pixels
  uint32_t palette_serial = 0;  // bumped by anything that changes the palette

  Viewport viewport;
  int cp_x = 0, cp_y = 0;  // current position, viewport-relative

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

  PolygonScratch polygon_scratch;  // buffers fillpoly reuses; nothing in them outlives a call
};

namespace detail {
// Storage of the one state; reach it through state(). No static initialiser of the platform
// uses it, so the order in which globals are built does not matter.
extern State g_state;
}  // namespace detail

// The one state of the process; inline so the hot drawing calls reach it without a call.
inline State& state() {
  return detail::g_state;
}

// Records an error for graphresult.
inline void set_error(int code) {
  state().error = code;
}

void set_observer(GraphicsObserver* observer);
GraphicsObserver* observer();

// The mode in force, or nullptr while no driver is loaded.
const ModeInfo* current_mode_info();

// Resets every drawing setting to the library's defaults and clears the surface.
void reset_drawing_state();

// The same without touching the pixels (graphdefaults).
void reset_settings();

// Makes a blank surface of the given size with default settings, as if a mode of
// that size had been entered; for tests that need no driver file.
void init_for_test(int width, int height);

// The 16-bit mask of a line style (style 4: the user's mask).
uint16_t line_mask(int style, uint16_t user_pattern);

// The 8x8 pattern of a fill style, rows top first, most significant bit leftmost.
std::array<uint8_t, 8> fill_pattern_bits(int style);

}  // namespace brix::gfx
