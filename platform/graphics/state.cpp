/*
 * Starts, resets and looks up the settings of the single graphics context. reset_session swaps in
 * a fresh session, while reset_drawing_state and reset_settings put the defaults back within the
 * current one. Those defaults depend on the loaded driver, the current mode and the surface size,
 * so these must be in place before reset_settings runs. The mode lookups and the pattern helpers
 * only read.
 */
#include "platform/graphics/state.h"

#include <algorithm>
#include <mutex>

#include "platform/graphics/default_palette.h"
#include "platform/graphics/ega_palette.h"
#include "platform/graphics/pages.h"

namespace brix::gfx {
namespace {

constexpr std::array<std::array<uint8_t, 8>, 12> kFillPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // EMPTY_FILL (background colour)
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SOLID_FILL
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // LINE_FILL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LTSLASH_FILL
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // SLASH_FILL
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // BKSLASH_FILL
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // LTBKSLASH_FILL
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // HATCH_FILL
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XHATCH_FILL
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // INTERLEAVE_FILL
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // WIDE_DOT_FILL
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // CLOSE_DOT_FILL
}};

// Indexed by line style; 0xCCCC is 1100 repeated, two pixels on and two off.
constexpr uint16_t kLineMasks[4] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};

}  // namespace

namespace detail {
Context g_context;
constinit GraphicsObserver* g_observer = nullptr;
}  // namespace detail

void reset_session() {
  // Held for the whole swap, since replacing the session also replaces the surface and the pages.
  const std::lock_guard hold(frame_buffers_lock());
  Session& session = context().session;
  State& s = session.state;
  // Saved before the assignment below wipes them; the session is replaced in place, so the
  // reference s stays valid across it.
  const uint32_t content_serial = s.content_serial, palette_serial = s.palette_serial;
  const int error = s.error;
  std::string driver_file = std::move(s.driver_file), font_file = std::move(s.font_file);
  session = Session{};
  s.content_serial = content_serial + 1;
  s.palette_serial = palette_serial + 1;
  s.error = error;
  s.driver_file = std::move(driver_file);
  s.font_file = std::move(font_file);
}

uint16_t line_mask(int style, uint16_t user_pattern) {
  if (style >= SOLID_LINE && style < USERBIT_LINE) return kLineMasks[style];
  return user_pattern;
}

std::array<uint8_t, 8> fill_pattern_bits(int style) {
  if (style >= EMPTY_FILL && style < USER_FILL) return kFillPatterns[static_cast<size_t>(style)];
  return state().user_fill;
}

const ModeInfo* mode_info(int mode) {
  const State& s = state();
  // A negative or too large mode gives nullptr, so callers must test the result.
  if (!s.driver_loaded || mode < 0 || mode >= static_cast<int>(s.driver.modes.size()))
    return nullptr;
  return &s.driver.modes[static_cast<size_t>(mode)];
}

const ModeInfo* current_mode_info() {
  return mode_info(state().mode);
}

AspectRatio mode_aspect(int mode) {
  const ModeInfo* m = mode_info(mode);
  return m != nullptr ? AspectRatio{m->xasp, m->yasp} : AspectRatio{};
}

void reset_drawing_state() {
  State& s = state();
  // Zero makes drawing_aspect fall back to the mode's shape; reset_settings alone keeps an aspect
  // the program has set.
  s.aspect_x = s.aspect_y = 0;
  std::fill(s.surface.pixels.begin(), s.surface.pixels.end(), uint8_t{0});
  bump_serial(s.content_serial);
  reset_settings();
}

void reset_settings() {
  State& s = state();
  const ModeInfo* mode = current_mode_info();
  const int maxcolor = mode != nullptr ? mode->max_color : 255;
  s.viewport = {0, 0, s.surface.width - 1, s.surface.height - 1, true};
  s.cp_x = s.cp_y = 0;
  s.color = maxcolor;
  s.bkcolor = 0;
  s.write_mode = COPY_PUT;
  s.line_style = SOLID_LINE;
  s.user_line_pattern = 0xFFFF;
  s.thickness = NORM_WIDTH;
  s.fill_style = SOLID_FILL;
  s.fill_color = maxcolor;
  s.user_fill.fill(0xFF);
  s.text = TextSettings{};
  s.last_arc = {};
  s.palette = s.driver_loaded ? s.driver.default_palette : make_default_palette();
  s.palette16.size = MAXCOLORS + 1;
  for (int i = 0; i <= MAXCOLORS; ++i) s.palette16.colors[i] = static_cast<signed char>(i);
  if (mode != nullptr) {
    // The copy is needed because the loop overwrites s.palette: with colours {0, 2, 1}, entry 2
    // must get default 1, not the default 2 just written to entry 1.
    const Palette256 defaults = s.palette;
    for (size_t i = 0; i < mode->colours.size() && i <= MAXCOLORS; ++i) {
      s.palette[i] = defaults[mode->colours[i]];
      s.palette16.colors[i] = static_cast<signed char>(mode->colours[i]);
    }
    if (mode->ega_palette) reset_ega_palette(s);
  }
  // Bumped last, once the new palette is in place.
  bump_serial(s.palette_serial);
}

}  // namespace brix::gfx
