/* PANELS.C - four windows with setviewport, each cleared and drawn on
   its own, with text centred by textwidth/textheight.                 */
#include <graphics.h>
#include <conio.h>
#include <stdio.h>
#include <stdlib.h>

/* Draws four panels, one in each quarter of a 640 x 480 screen, each showing a different group of
   drawing calls. panel moves the viewport, fills and titles it, and leaves that viewport and its
   text settings active, so the code after each call draws in coordinates local to the panel. full
   keeps the viewport of the whole screen, read before the first panel, and is put back for the
   closing message. */
struct viewporttype full;

void panel(int l, int t, int r, int b, int bk, char *title)
{
    int w, h;
    /* From here 0,0 is the panel's own corner, so its far corner is r - l, b - t. */
    setviewport(l, t, r, b, 1);
    setbkcolor(BLACK);
    setfillstyle(SOLID_FILL, bk);
    bar(0, 0, r - l, b - t);
    setcolor(WHITE);
    rectangle(0, 0, r - l, b - t);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    /* The title is measured after settextstyle because its size depends on the font. */
    w = textwidth(title);
    h = textheight(title);
    outtextxy((r - l) / 2, 4, title);
    line((r - l) / 2 - w / 2, h + 8, (r - l) / 2 + w / 2, h + 8);
}

void main(void)
{
    int driver = VGA, mode = VGAHI, err, i, x, y;
    struct viewporttype vp;
    char msg[80];

    initgraph(&driver, &mode, "");
    err = graphresult();
    if (err != grOk) {
        printf("initgraph: %s\n", grapherrormsg(err));
        exit(1);
    }
    getviewsettings(&full);

    /* panel 1: turtle drawing with moveto/lineto/linerel */
    panel(0, 0, 319, 239, BLUE, "Turtle");
    setcolor(YELLOW);
    moveto(60, 60);
    /* Each round moves the pen by 60,40, the last 20 across without drawing. Four rounds lead from
       60,60 to 300,220. */
    for (i = 0; i < 4; i++) {
        linerel(40, 0);
        linerel(0, 40);
        moverel(20, 0);
    }
    lineto(60, 200);
    lineto(60, 60);
    /* The last lineto ended at 60,60, so that is the position printed. */
    sprintf(msg, "pen at %d,%d", getx(), gety());
    settextjustify(LEFT_TEXT, BOTTOM_TEXT);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    outtextxy(10, 230, msg);

    /* panel 2: outtext after moveto keeps going to the right */
    panel(320, 0, 639, 239, RED, "outtext");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    /* outtext advances the pen only with left-justified text, and panel has left the text centred. */
    settextjustify(LEFT_TEXT, TOP_TEXT);
    moveto(10, 50);
    outtext("one ");
    outtext("two ");
    outtext("three");
    moveto(10, 70);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    outtext("Big");
    outtext("ger");
    /* a line that runs off the panel: clipped */
    setcolor(LIGHTGREEN);
    line(-50, 120, 500, 200);

    /* panel 3: clearviewport then a checkerboard */
    panel(0, 240, 319, 479, GREEN, "Board");
    getch();
    clearviewport();
    for (y = 0; y < 8; y++)
        for (x = 0; x < 8; x++) {
            setfillstyle(SOLID_FILL, (x + y) % 2 ? WHITE : DARKGRAY);
            /* Squares are 25 pixels wide and touch without overlapping: 40 to 64, then 65 to 89. */
            bar(40 + x * 25, 20 + y * 25, 64 + x * 25, 44 + y * 25);
        }

    /* panel 4: without clipping, circles spill over */
    panel(320, 240, 639, 479, MAGENTA, "No clip");
    /* The same rectangle keeps the origin in place while the 0 turns clipping off. */
    setviewport(320, 240, 639, 479, 0);
    setcolor(LIGHTCYAN);
    for (i = 10; i < 200; i += 20)
        circle(160, 120, i);
    /* Read before full is restored, so the final line reports panel 4 with clip 0. */
    getviewsettings(&vp);

    setviewport(full.left, full.top, full.right, full.bottom, full.clip);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setcolor(WHITE);
    outtextxy(getmaxx() / 2, getmaxy() / 2, "Press a key");
    getch();
    cleardevice();
    closegraph();
    printf("Last viewport %d %d %d %d clip %d\n", vp.left, vp.top, vp.right, vp.bottom, vp.clip);
}
