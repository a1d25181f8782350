/*
 * Draws a text one page at a time, with a status bar along the bottom. view_text holds the page
 * number, the first visible line and the page's split lines; each key changes the first two, and
 * the lines are split again only when the page changes. draw_text_page does the same drawing for a
 * caller that wants one page without the key loop. Everything measures the screen through getmaxx
 * and getmaxy, so enter_text_screen must come first.
 */
#include "brixview/text_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include <graphics.h>

#include "brixview/text_pages.h"
#include "brixview/viewer_keys.h"

namespace brixview {
namespace {

constexpr int kCellWidth = 8;
constexpr int kLineHeight = 16;  // a GB2312 glyph's height
constexpr int kStatusHeight = 20;
constexpr int kTextColour = 15;   // white on black
constexpr int kStatusColour = 1;  // a blue bar
constexpr int kStatusTextColour = 14;

// On 768 pixels this is (768 - 20) / 16 = 46 rows, the rest of the division left blank.
int rows_on_screen() {
  return (getmaxy() + 1 - kStatusHeight) / kLineHeight;
}

void draw_status(const Text& text, int page, int first_line, int shown, int lines) {
  const int top = getmaxy() + 1 - kStatusHeight;
  setfillstyle(SOLID_FILL, kStatusColour);
  bar(0, top, getmaxx(), getmaxy());
  std::string status = "Page " + std::to_string(page + 1) + " of " + std::to_string(text.pages());
  // The line range appears only when part of the page is out of view.
  if (shown < lines) {
    status += "   lines " + std::to_string(first_line + 1) + "-" +
              std::to_string(first_line + shown) + " of " + std::to_string(lines);
  }
  status += "   PgUp PgDn Home End   Esc ends";
  setcolor(kStatusTextColour);
  outtextxy(kCellWidth, top + (kStatusHeight - 8) / 2, status.c_str());
}

}  // namespace

void enter_text_screen() {
  int driver = IBM8514;
  int mode = IBM8514HI;
  initgraph(&driver, &mode, "");
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  // Makes outtextxy take the top left corner of the text, which the row positions in draw_lines
  // depend on.
  settextjustify(LEFT_TEXT, TOP_TEXT);
}

namespace {

std::vector<std::string> screen_lines(const Text& text, int page) {
  // A 1024-pixel screen gives 128 columns. The page == 0 argument keeps a leading line feed on the
  // first page only.
  return page_lines(text.page(page), page == 0, (getmaxx() + 1) / kCellWidth);
}

void draw_lines(const Text& text, int page, const std::vector<std::string>& lines, int first_line) {
  const int lines_count = static_cast<int>(lines.size());
  // cleardevice fills with the background colour, so that is set first.
  setbkcolor(0);
  cleardevice();
  setcolor(kTextColour);
  const int shown = std::clamp(lines_count - first_line, 0, rows_on_screen());
  for (int row = 0; row < shown; ++row) {
    outtextxy(0, row * kLineHeight, lines[static_cast<std::size_t>(first_line + row)].c_str());
  }
  draw_status(text, page, first_line, shown, lines_count);
}

}  // namespace

int draw_text_page(const Text& text, int page, int first_line) {
  const std::vector<std::string> lines = screen_lines(text, page);
  draw_lines(text, page, lines, first_line);
  return static_cast<int>(lines.size());
}

void view_text(const Text& text) {
  enter_text_screen();
  int page = 0;
  int first_line = 0;
  std::vector<std::string> lines = screen_lines(text, page);
  for (;;) {
    draw_lines(text, page, lines, first_line);
    // With 60 lines and 46 rows the last start is 14; a page that fits gives 0, so the arrows
    // leave it still.
    const int last_first_line = std::max(0, static_cast<int>(lines.size()) - rows_on_screen());
    const int old_page = page;
    switch (read_viewer_key()) {
      case ViewerKey::quit:
        closegraph();
        return;
      case ViewerKey::page_down:
        page = std::min(page + 1, text.pages() - 1);
        break;
      case ViewerKey::page_up:
        page = std::max(page - 1, 0);
        break;
      case ViewerKey::home:
        page = 0;
        break;
      case ViewerKey::end:
        page = text.pages() - 1;
        break;
      case ViewerKey::down:
        first_line = std::min(first_line + 1, last_first_line);
        break;
      case ViewerKey::up:
        first_line = std::max(first_line - 1, 0);
        break;
      case ViewerKey::left:
      case ViewerKey::right:
      case ViewerKey::other:
        break;
    }
    // The old first_line may lie beyond the new page's end, so it goes back to 0. PgDn on the last
    // page changes nothing and keeps the position.
    if (page != old_page) {
      first_line = 0;
      lines = screen_lines(text, page);
    }
  }
}

}  // namespace brixview
