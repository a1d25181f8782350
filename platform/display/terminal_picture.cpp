#include "platform/display/terminal_picture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/display/palette_lut.h"
#include "platform/display/standout_reduce.h"

extern char** environ;

namespace brix::display {
namespace {

// chafa matches symbols against cells of 8 x 8 pixels.
constexpr int kCellPixels = 8;
// Cell size assumed for the pixel protocols when the terminal does not tell its own.
constexpr int kDefaultCellWidth = 10, kDefaultCellHeight = 20;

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

std::string cursor_to(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace

TerminalPicture::TerminalPicture() {
  // One worker: chafa's default of one per core costs several cores for a small picture.
  chafa_set_n_threads(1);
  info_ = chafa_term_db_detect(chafa_term_db_get_default(), environ);
  if (chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) {
    protocol_ = CHAFA_PIXEL_MODE_KITTY;
  } else if (chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE)) {
    protocol_ = CHAFA_PIXEL_MODE_ITERM2;
  } else if (chafa_term_info_have_seq(info_, CHAFA_TERM_SEQ_BEGIN_SIXELS)) {
    protocol_ = CHAFA_PIXEL_MODE_SIXELS;
  }
  symbol_colours_ = best_canvas_mode();
  symbols_ = chafa_symbol_map_new();
  if (utf8_locale()) {
    // Blocks, quarters and halves follow the shapes of lines and glyphs; borders and diagonals
    // draw one-pixel lines as lines.
    chafa_symbol_map_add_by_tags(
        symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BORDER |
                                               CHAFA_SYMBOL_TAG_DIAGONAL | CHAFA_SYMBOL_TAG_SPACE |
                                               CHAFA_SYMBOL_TAG_QUAD | CHAFA_SYMBOL_TAG_HALF));
    chafa_symbol_map_remove_by_tags(
        symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BAD | CHAFA_SYMBOL_TAG_WIDE));
  } else {
    chafa_symbol_map_add_by_tags(
        symbols_, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_ASCII | CHAFA_SYMBOL_TAG_SPACE));
  }
}

TerminalPicture::~TerminalPicture() {
  if (canvas_ != nullptr) chafa_canvas_unref(canvas_);
  if (config_ != nullptr) chafa_canvas_config_unref(config_);
  chafa_symbol_map_unref(symbols_);
  chafa_term_info_unref(info_);
}

bool TerminalPicture::configure(ChafaPixelMode mode, int columns, int rows, int cell_width,
                                int cell_height) {
  if (canvas_ != nullptr && mode == pixel_mode_ && columns == columns_ && rows == rows_ &&
      cell_width == cell_width_ && cell_height == cell_height_)
    return false;
  if (canvas_ != nullptr) chafa_canvas_unref(canvas_);
  if (config_ != nullptr) chafa_canvas_config_unref(config_);
  config_ = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config_, columns, rows);
  chafa_canvas_config_set_cell_geometry(config_, cell_width, cell_height);
  chafa_canvas_config_set_canvas_mode(
      config_, mode == CHAFA_PIXEL_MODE_SYMBOLS ? symbol_colours_ : CHAFA_CANVAS_MODE_TRUECOLOR);
  chafa_canvas_config_set_pixel_mode(config_, mode);
  chafa_canvas_config_set_symbol_map(config_, symbols_);
  // The palette's colours as they are, not brightened for small colour sets.
  chafa_canvas_config_set_preprocessing_enabled(config_, FALSE);
  canvas_ = chafa_canvas_new(config_);
  pixel_mode_ = mode;
  columns_ = columns;
  rows_ = rows;
  cell_width_ = cell_width;
  cell_height_ = cell_height;
  rows_shown_.clear();
  return true;
}

std::string TerminalPicture::update(const gfx::Surface& frame, const gfx::Palette256& palette,
                                    int shape_width, int shape_height, const TerminalSize& size) {
  if (frame.width == 0 || frame.height == 0) return "";
  // Sixels are drawn at the terminal's own pixel size, which it has to tell.
  const bool pixels = protocol_ != CHAFA_PIXEL_MODE_SYMBOLS &&
                      (protocol_ != CHAFA_PIXEL_MODE_SIXELS || size.width_pixels > 0);
  int cell_w = kDefaultCellWidth, cell_h = kDefaultCellHeight;
  if (size.width_pixels > 0 && size.height_pixels > 0) {
    cell_w = std::max(1, size.width_pixels / size.columns);
    cell_h = std::max(1, size.height_pixels / size.rows);
  }
  // The last row stays free, so writing the picture never scrolls the screen.
  gint cols = size.columns, rows = std::max(1, size.rows - 1);
  chafa_calc_canvas_geometry(shape_width, shape_height, &cols, &rows,
                             static_cast<float>(cell_w) / static_cast<float>(cell_h), TRUE, FALSE);
  cols = std::max(1, cols);
  rows = std::max(1, rows);
  // A picture of another size leaves nothing of the old one behind.
  std::string out =
      configure(pixels ? protocol_ : CHAFA_PIXEL_MODE_SYMBOLS, cols, rows, cell_w, cell_h)
          ? "\x1b[0m\x1b[2J"
          : "";

  const ArgbTable table = make_argb_table(palette);
  int width = frame.width, height = frame.height;
  if (pixels) {
    argb_.resize(static_cast<size_t>(width) * height);
    convert_frame(frame.pixels.data(), frame.width, width, height, table, argb_.data(),
                  static_cast<size_t>(width) * 4);
  } else {
    // Reduced here to chafa's own cell pixels, keeping what stands out from the background.
    width = cols * kCellPixels;
    height = rows * kCellPixels;
    argb_.resize(static_cast<size_t>(width) * height);
    standout_reduce(frame, palette, table, width, height, argb_.data());
  }
  chafa_canvas_draw_all_pixels(canvas_, CHAFA_PIXEL_BGRA8_UNASSOCIATED,
                               reinterpret_cast<const guint8*>(argb_.data()), width, height,
                               width * 4);
  GString* text = chafa_canvas_print(canvas_, info_);
  const int left = std::max(0, (size.columns - cols) / 2) + 1;
  const int top = std::max(0, (size.rows - rows) / 2) + 1;

  if (pixels) {
    std::string image(text->str, text->len);
    if (rows_shown_.size() != 1 || rows_shown_[0] != image) {
      out = cursor_to(top, left) + image;
      rows_shown_.assign(1, std::move(image));
    }
  } else {
    // chafa ends every row with an attribute reset, so each row stands on its own.
    if (rows_shown_.size() != static_cast<size_t>(rows)) rows_shown_.assign(rows, std::string());
    const char* p = text->str;
    for (int row = 0; row < rows && *p != 0; ++row) {
      const char* end = std::strchr(p, '\n');
      const size_t len = end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p);
      std::string& shown = rows_shown_[static_cast<size_t>(row)];
      if (shown.size() != len || std::memcmp(shown.data(), p, len) != 0) {
        shown.assign(p, len);
        out += cursor_to(top + row, left);
        out += shown;
      }
      p += len;
      if (*p == '\n') ++p;
    }
    if (!out.empty()) out += "\x1b[0m";
  }
  g_string_free(text, TRUE);
  return out;
}

}  // namespace brix::display
