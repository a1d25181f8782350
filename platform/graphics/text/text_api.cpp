// The text calls of the public interface.
#include <algorithm>
#include <climits>

#include <graphics.h>
#include "platform/graphics/raster/clip.h"
#include "platform/graphics/text/bitmap_text.h"
#include "platform/graphics/text/font_cache.h"
#include "platform/graphics/text/stroked_text.h"
#include "platform/graphics/text/text_style.h"

namespace brix::gfx {
namespace {

// Largest user scale; beyond it a glyph would outgrow every screen many times over.
constexpr int kMaxUserScale = 64;

// The settings in force, with a stroked font loaded again if closegraph dropped it.
ResolvedText current_text() {
  const TextSettings& t = state().text;
  if (t.font != DEFAULT_FONT && !stroked_font(t.font)) {
    const int code = ensure_stroked_font(t.font);
    if (code != grOk) {
      set_error(code);  // the file went away since it was chosen: draw in font 0
      // The fallback is a copy, so the program's chosen font stays in the settings and the next
      // text call tries its file again.
      TextSettings fallback = t;
      fallback.font = DEFAULT_FONT;
      return resolve_text(fallback);
    }
  }
  return resolve_text(t);
}

const uint8_t* bytes(const char* s) {
  return reinterpret_cast<const uint8_t*>(s);
}

// Saturates where a plain cast would wrap, so a point or width too large for an int stays on its
// own side of zero.
int clamp_to_int(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

void draw_text_at(int x, int y, const char* text) {
  const ResolvedText r = current_text();
  State& s = state();
  const Canvas canvas = start_drawing_call(s);
  // Text coordinates count from the viewport's corner; the sum is taken in 64 bits because x near
  // INT_MAX plus the left edge would overflow an int.
  const int64_t sx = int64_t{s.viewport.left} + x, sy = int64_t{s.viewport.top} + y;
  const uint8_t color = static_cast<uint8_t>(s.color);
  if (r.font)
    draw_stroked_text(r, clamp_to_int(sx), clamp_to_int(sy), bytes(text), color, canvas);
  else
    draw_bitmap_text(r, clamp_to_int(sx), clamp_to_int(sy), bytes(text), color, canvas);
}

}  // namespace
}  // namespace brix::gfx

using brix::gfx::state;

// Both the number check and the load come before any assignment, so a call that fails leaves the
// previous style whole.
void settextstyle(int font, int direction, int charsize) {
  if (font < DEFAULT_FONT || (font != DEFAULT_FONT && !brix::gfx::stroked_font_file(font))) {
    brix::gfx::set_error(grInvalidFontNum);
    return;
  }
  if (font != DEFAULT_FONT) {
    const int code = brix::gfx::ensure_stroked_font(font);
    if (code != grOk) {
      brix::gfx::set_error(code);
      return;
    }
  }
  brix::gfx::TextSettings& t = state().text;
  t.font = font;
  t.direction = direction == HORIZ_DIR ? HORIZ_DIR : VERT_DIR;
  // Zero passes through, as USER_CHAR_SIZE: it makes resolve_text take the setusercharsize factors
  // for a stroked font. A negative size becomes 1, and 15 becomes 10.
  t.charsize = charsize < 0 ? 1 : std::min(charsize, brix::gfx::kMaxCharSize);
}

void settextjustify(int horiz, int vert) {
  // Both values are checked before either is stored, so a bad one cannot leave half a change.
  if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
    brix::gfx::set_error(grError);
    return;
  }
  state().text.horiz = horiz;
  state().text.vert = vert;
}

void setusercharsize(int multx, int divx, int multy, int divy) {
  if (multx <= 0 || divx <= 0 || multy <= 0 || divy <= 0) {
    brix::gfx::set_error(grError);
    return;
  }
  brix::gfx::TextSettings& t = state().text;
  // Compares by product in 64 bits, with no division or overflow: 200/3 gives 200 > 192 and
  // becomes 64/1, while 64/1 itself is kept as given.
  const auto limit = [](int mult, int div, int* m, int* d) {
    if (int64_t{mult} > int64_t{div} * brix::gfx::kMaxUserScale) {
      *m = brix::gfx::kMaxUserScale;
      *d = 1;
    } else {
      *m = mult;
      *d = div;
    }
  };
  limit(multx, divx, &t.multx, &t.divx);
  limit(multy, divy, &t.multy, &t.divy);
}

void outtextxy(int x, int y, const char* textstring) {
  if (!textstring) return;
  brix::gfx::draw_text_at(x, y, textstring);
}

void outtext(const char* textstring) {
  if (!textstring) return;
  brix::gfx::State& s = state();
  brix::gfx::draw_text_at(s.cp_x, s.cp_y, textstring);
  // Only left-justified horizontal text moves the current position: from cp_x 10, a string 40
  // pixels wide leaves it at 50. cp_y never changes here.
  if (s.text.direction == HORIZ_DIR && s.text.horiz == LEFT_TEXT)
    s.cp_x = brix::gfx::clamp_to_int(int64_t{s.cp_x} + textwidth(textstring));
}

int textheight(const char* textstring) {
  (void)textstring;  // the height of the style, whatever the string
  // Measuring also goes through current_text, so it may load the font again or, when that fails,
  // set the error and give font 0's height.
  return brix::gfx::text_height_px(brix::gfx::current_text());
}

int textwidth(const char* textstring) {
  if (!textstring) return 0;
  return brix::gfx::clamp_to_int(
      brix::gfx::text_width_px(brix::gfx::current_text(), brix::gfx::bytes(textstring)));
}

void gettextsettings(textsettingstype* info) {
  if (!info) return;
  // Reports the settings as chosen, even while current_text falls back to font 0.
  const brix::gfx::TextSettings& t = state().text;
  info->font = static_cast<int16_t>(t.font);
  info->direction = static_cast<int16_t>(t.direction);
  info->charsize = static_cast<int16_t>(t.charsize);
  info->horiz = static_cast<int16_t>(t.horiz);
  info->vert = static_cast<int16_t>(t.vert);
}
