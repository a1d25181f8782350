// The frame every screen shares: title line, border, prompt bar, and the text helpers.
// The settings each function leaves in force are relied on by the screens that follow.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <conio.h>
#include "demo/shell/demo.h"

namespace {

constexpr int kEsc = 27;

int16_t LetterHeight() {
  return static_cast<int16_t>(textheight("H"));
}

}  // namespace

void MainWindow(const char* header) {
  cleardevice();
  setcolor(MaxColors - 1);
  setviewport(0, 0, MaxX, MaxY, 1);
  // Measured before the text style is reset: it follows the style the caller left.
  const int16_t height = static_cast<int16_t>(LetterHeight() + 8);
  changetextstyle(0, 0, 1);
  settextjustify(1, 2);
  outtextxy(MaxX / 2, 0, header);
  setviewport(0, height + 4, MaxX, MaxY - (height + 4), 1);
  DrawBorder();
  setviewport(1, height + 5, MaxX - 1, MaxY - (height + 8), 1);
}

void StatusLine(const char* msg) {
  setviewport(0, 0, MaxX, MaxY, 1);
  setcolor(MaxColors - 1);
  changetextstyle(0, 0, 1);
  settextjustify(1, 2);
  setlinestyle(0, 0, 1);
  setfillstyle(0, 0);
  const int16_t height = static_cast<int16_t>(LetterHeight() + 8);
  bar(0, MaxY - (height + 4), MaxX, MaxY);
  rectangle(0, MaxY - (height + 4), MaxX, MaxY);
  outtextxy(MaxX / 2, MaxY - (height + 2), msg);
  setviewport(1, height + 5, MaxX - 1, MaxY - (height + 5), 1);
}

void DrawBorder() {
  setcolor(MaxColors - 1);
  setlinestyle(0, 0, 1);
  viewporttype vp;
  getviewsettings(&vp);
  rectangle(0, 0, vp.right - vp.left, vp.bottom - vp.top);
}

void Pause() {
  StatusLine("按ＥＳＣ退出或按任意键...");
  const int c = getch();
  if (c == kEsc) {
    closegraph();
    std::fflush(stdout);
    std::exit(1);
  }
  // An extended key sends 0 and then its scan code; both belong to this one key press.
  if (c == 0) getch();
  cleardevice();
}

void changetextstyle(int16_t font, int16_t direction, int16_t charsize) {
  // Clears an error left pending by an earlier call, such as a refused setgraphmode.
  graphresult();
  settextstyle(font, direction, charsize);
  const int error_code = graphresult();
  if (error_code != grOk) {
    closegraph();
    console_printf(" Graphics System Error: %s\n", grapherrormsg(error_code));
    std::fflush(stdout);
    std::exit(1);
  }
}

int16_t gprintf(int16_t* xloc, int16_t* yloc, const char* fmt, ...) {
  char str[140];
  va_list args;
  va_start(args, fmt);
  int cnt = std::vsnprintf(str, sizeof str, fmt, args);
  va_end(args);
  // Longer text is cut at the buffer's end; the count is what is shown.
  if (cnt < 0) {
    str[0] = '\0';
    cnt = 0;
  } else if (cnt >= static_cast<int>(sizeof str)) {
    cnt = static_cast<int>(sizeof str) - 1;
  }
  outtextxy(*xloc, *yloc, str);
  *yloc = static_cast<int16_t>(*yloc + LetterHeight() + 2);
  return static_cast<int16_t>(cnt);
}
