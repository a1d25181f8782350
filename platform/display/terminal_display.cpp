#include "platform/display/terminal_display.h"

#include <chafa.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/console/key_codes.h"
#include "platform/graphics/pages.h"
#include "platform/graphics/state.h"

extern char** environ;

namespace brix::display {
namespace {

bool env_has(const char* name, const char* word) {
  const char* v = std::getenv(name);
  return v != nullptr && std::strstr(v, word) != nullptr;
}

ChafaCanvasMode best_canvas_mode() {
  if (env_has("COLORTERM", "truecolor") || env_has("COLORTERM", "24bit"))
    return CHAFA_CANVAS_MODE_TRUECOLOR;
  const char* term = std::getenv("TERM");
  if (term != nullptr && (std::strcmp(term, "linux") == 0 || std::strncmp(term, "vt", 2) == 0))
    return CHAFA_CANVAS_MODE_INDEXED_16;
  return CHAFA_CANVAS_MODE_INDEXED_256;
}

bool utf8_locale() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return std::strstr(v, "UTF-8") || std::strstr(v, "utf8");
  }
  return false;
}

void write_out(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, size);
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

}  // namespace

TerminalDisplay::TerminalDisplay() : reader_(STDIN_FILENO) {}

TerminalDisplay::~TerminalDisplay() = default;

void TerminalDisplay::graphics_entered(int mode) {
  Display::graphics_entered(mode);
  shown_width_ = std::max(1, gfx::visible_frame().width);
  shown_height_ = shaped_height(mode);
  std::fflush(stdout);
  if (!session_) session_ = std::make_unique<TerminalSession>();
  session_->enter_picture_screen();
  dirty_ = true;
  draw();
}

void TerminalDisplay::text_mode_entered() {
  Display::text_mode_entered();
  std::fflush(stdout);
  if (session_) session_->enter_text_screen();
}

void TerminalDisplay::graphics_closed() {
  Display::graphics_closed();
  std::fflush(stdout);
  session_.reset();
}

void TerminalDisplay::service() {
  if (TerminalSession::take_resize()) {
    dirty_ = true;
    if (picture_shown()) write_out("\x1b[0m\x1b[2J", 8);
  }
  if (!picture_shown()) return;
  const gfx::State& s = gfx::state();
  if (!dirty_ && s.content_serial == shown_content_serial_ &&
      s.palette_serial == shown_palette_serial_)
    return;
  if (pacer_.due()) draw();
}

void TerminalDisplay::draw() {
  const gfx::State& s = gfx::state();
  shown_content_serial_ = s.content_serial;
  shown_palette_serial_ = s.palette_serial;
  dirty_ = false;
  const gfx::Surface& frame = gfx::visible_frame();
  if (!picture_shown() || frame.width == 0 || frame.height == 0) return;

  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) {
    ws.ws_col = 80;
    ws.ws_row = 24;
  }
  // A cell is about twice as high as it is wide unless the terminal says otherwise.
  float cell_ratio = 0.5f;
  if (ws.ws_xpixel > 0 && ws.ws_ypixel > 0)
    cell_ratio = (static_cast<float>(ws.ws_xpixel) / ws.ws_col) /
                 (static_cast<float>(ws.ws_ypixel) / ws.ws_row);
  gint cols = ws.ws_col, rows = std::max(1, ws.ws_row - 1);
  chafa_calc_canvas_geometry(shown_width_, shown_height_, &cols, &rows, cell_ratio, TRUE, FALSE);
  cols = std::max(1, cols);
  rows = std::max(1, rows);

  argb_.resize(static_cast<size_t>(frame.width) * frame.height);
  convert_frame(frame.pixels.data(), frame.width, frame.width, frame.height,
                make_argb_table(s.palette), argb_.data(), static_cast<size_t>(frame.width) * 4);

  ChafaSymbolMap* symbols = chafa_symbol_map_new();
  if (utf8_locale()) {
    chafa_symbol_map_add_by_tags(
        symbols, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BORDER |
                                              CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_QUAD |
                                              CHAFA_SYMBOL_TAG_HALF));
  } else {
    chafa_symbol_map_add_by_tags(
        symbols, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_ASCII | CHAFA_SYMBOL_TAG_SPACE));
  }
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, cols, rows);
  chafa_canvas_config_set_canvas_mode(config, best_canvas_mode());
  chafa_canvas_config_set_symbol_map(config, symbols);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_BGRA8_UNASSOCIATED,
                               reinterpret_cast<const guint8*>(argb_.data()), frame.width,
                               frame.height, frame.width * 4);
  ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), environ);
  GString* text = chafa_canvas_print(canvas, info);

  // Each row goes to its own place, centred, so the picture never scrolls the screen.
  const int left = std::max(0, (ws.ws_col - cols) / 2) + 1;
  const int top = std::max(0, (ws.ws_row - rows) / 2) + 1;
  std::string out;
  out.reserve(text->len + static_cast<size_t>(rows) * 16);
  const char* p = text->str;
  for (int row = 0; row < rows && *p != 0; ++row) {
    const char* end = std::strchr(p, '\n');
    const size_t len = end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p);
    out += "\x1b[" + std::to_string(top + row) + ";" + std::to_string(left) + "H";
    out.append(p, len);
    p += len;
    if (*p == '\n') ++p;
  }
  out += "\x1b[0m";
  write_out(out.data(), out.size());

  g_string_free(text, TRUE);
  chafa_term_info_unref(info);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  chafa_symbol_map_unref(symbols);
}

bool TerminalDisplay::key_waiting() {
  if (!keys_.empty() || reader_.ended()) return true;
  if (input_check_.poll_due()) {
    reader_.read(keys_, 0);
    service();
  }
  return !keys_.empty() || reader_.ended();
}

int TerminalDisplay::read_key() {
  while (keys_.empty()) {
    if (reader_.ended()) return console::kEscape;
    service();
    // Wake for a resize (a signal) or for a frame still owed by the rate limit.
    const bool owed =
        picture_shown() && (dirty_ || gfx::state().content_serial != shown_content_serial_ ||
                            gfx::state().palette_serial != shown_palette_serial_);
    reader_.read(keys_, owed ? std::max(1, pacer_.ms_until_due()) : -1);
  }
  return keys_.pop();
}

void TerminalDisplay::wait(unsigned milliseconds) {
  const int64_t deadline = now_ms() + milliseconds;
  service();
  for (int64_t left = deadline - now_ms(); left > 0; left = deadline - now_ms()) {
    const int step = static_cast<int>(std::min<int64_t>(left, std::max(1, pacer_.ms_until_due())));
    // Keys that arrive meanwhile wait in the buffer for kbhit and getch.
    if (!reader_.ended()) {
      reader_.read(keys_, step);
    } else {
      usleep(static_cast<useconds_t>(step) * 1000);
    }
    service();
  }
}

}  // namespace brix::display
