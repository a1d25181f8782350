// FONTS.CPP -- every font of the graphics library, in its sizes and directions.
// Any key shows the next page; ESC stops.
#include <conio.h>
#include <graphics.h>
#include <stdio.h>
#include <iostream>

// Shows one page per font number from DEFAULT_FONT to BOLD_FONT and waits for a key after each. A
// FontPage draws its own page and tells main whether the font could be used; main counts usable
// and shown pages and exits with 0 only when the two agree. The name table is indexed by font
// number, so its order must match the library's constants.
static const char* font_name[] = {"DEFAULT_FONT",    "TRIPLEX_FONT",     "SMALL_FONT",
                                  "SANS_SERIF_FONT", "GOTHIC_FONT",      "SCRIPT_FONT",
                                  "SIMPLEX_FONT",    "TRIPLEX_SCR_FONT", "COMPLEX_FONT",
                                  "EUROPEAN_FONT",   "BOLD_FONT"};

class FontPage {
  int font;

 public:
  explicit FontPage(int f) : font(f) {}

  // draws the page; false if the font could not be used
  bool show() {
    char buf[80];
    cleardevice();
    settextstyle(font, HORIZ_DIR, 1);
    // Read before the next settextstyle, because reading clears the stored error. The switch to
    // DEFAULT_FONT then lets the heading and the error text be drawn even when this font failed.
    int err = graphresult();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    // The previous page ends with LEFT_TEXT, BOTTOM_TEXT, which would put this heading above its
    // point.
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setcolor(LIGHTGRAY);
    sprintf(buf, "Font %d: %s", font, font_name[font]);
    outtextxy(10, 10, buf);
    if (err != grOk) {
      setcolor(LIGHTRED);
      outtextxy(10, 30, grapherrormsg(err));
      return false;
    }

    int y = 40;
    for (int size = 1; size <= 5; size++) {
      settextstyle(font, HORIZ_DIR, size);
      setcolor(size + 9);
      sprintf(buf, "Size %d AaBbCc 0123", size);
      outtextxy(20, y, buf);
      y += textheight(buf) + 6;
      if (y > getmaxy() - 60) break;
    }
    settextstyle(font, VERT_DIR, 2);
    setcolor(YELLOW);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    outtextxy(getmaxx() - 40, getmaxy() / 2, "Vertical");

    // Three times the normal width, normal height; it applies through USER_CHAR_SIZE.
    setusercharsize(3, 1, 1, 1);
    settextstyle(font, HORIZ_DIR, USER_CHAR_SIZE);
    settextjustify(LEFT_TEXT, BOTTOM_TEXT);
    setcolor(WHITE);
    outtextxy(20, getmaxy() - 10, "Wide");
    return true;
  }
};

int main() {
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "C:\\TC\\BGI");
  int err = graphresult();
  if (err != grOk) {
    std::cout << "Graphics error: " << grapherrormsg(err) << std::endl;
    return 1;
  }

  int usable = 0, shown = 0;
  for (int f = DEFAULT_FONT; f <= BOLD_FONT; f++) {
    FontPage page(f);
    if (page.show()) usable++;
    shown++;
    if (getch() == 27) break;
  }
  closegraph();
  std::cout << usable << " of " << shown << " fonts shown" << std::endl;
  return usable == shown ? 0 : 2;
}
