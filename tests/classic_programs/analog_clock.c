/* CLOCK.C  Analog clock with hour, minute and second hands.
 * Press any key to stop.
 */
#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

/* Draws a clock face once, then polls the DOS time and redraws the hands whenever the second
   changes. The centre and radius are shared by the drawing functions, so they must be set after
   initgraph and before the face is drawn. Hands are removed by drawing them again in the face
   colour, which is why the main loop remembers the last positions. */
#define PI 3.14159265358979

static int cx, cy, radius;

/* point on the dial: position pos of total steps, at distance len */
static void dial_point(int pos, int steps, int len, int *x, int *y)
{
    double a;

    /* Starting with 2.0 keeps the division in floating point. Position 15 of 60 gives a quarter
       turn, so the point lies at cx + len, cy: three o'clock. */
    a = 2.0 * PI * pos / steps;
    *x = cx + (int)(len * sin(a));
    *y = cy - (int)(len * cos(a));
}

static void draw_face(void)
{
    int i, x, y, x2, y2;
    char num[4];

    setcolor(LIGHTCYAN);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    circle(cx, cy, radius + 12);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    circle(cx, cy, radius + 6);
    setfillstyle(SOLID_FILL, BLUE);
    /* The fill spreads until it meets the light cyan circle, so the marks and numerals have to
       come later. */
    floodfill(cx, cy, LIGHTCYAN);
    setfillstyle(SOLID_FILL, DARKGRAY);
    /* Seeds the ring between the circles at radius + 6 and radius + 12. */
    floodfill(cx + radius + 9, cy, LIGHTCYAN);

    for (i = 0; i < 60; i++) {
        dial_point(i, 60, radius, &x, &y);
        if (i % 5 == 0) {
            dial_point(i, 60, radius - 10, &x2, &y2);
            setcolor(WHITE);
            line(x, y, x2, y2);
        }
        else
            putpixel(x, y, YELLOW);
    }

    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setcolor(YELLOW);
    for (i = 1; i <= 12; i++) {
        itoa(i, num, 10);
        dial_point(i, 12, radius - 30, &x, &y);
        outtextxy(x, y, num);
    }
}

static void draw_hand(int pos, int steps, int len, int color, int thick)
{
    int x, y;

    dial_point(pos, steps, len, &x, &y);
    setcolor(color);
    setlinestyle(SOLID_LINE, 0, thick);
    line(cx, cy, x, y);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

int main(void)
{
    int gdriver = DETECT, gmode, errorcode;
    struct time t;
    /* No second equals -1, so the first pass always draws, and it has no old hands to erase. */
    int oldsec = -1, oldmin = 0, oldhour = 0;
    char buf[20];

    initgraph(&gdriver, &gmode, "c:\\borlandc\\bgi");
    errorcode = graphresult();
    if (errorcode != grOk) {
        printf("Graphics error: %s\n", grapherrormsg(errorcode));
        return 1;
    }

    cx = getmaxx() / 2;
    cy = getmaxy() / 2;
    radius = (getmaxy() / 2) - 40;
    draw_face();

    while (!kbhit()) {
        gettime(&t);
        if (t.ti_sec != oldsec) {
            /* rub out the old hands in the face colour */
            if (oldsec >= 0) {
                /* All three go, even if only the second moved, because the hands can cross near
                   the centre. */
                draw_hand(oldsec, 60, radius - 15, BLUE, NORM_WIDTH);
                draw_hand(oldmin, 60, radius - 25, BLUE, THICK_WIDTH);
                draw_hand(oldhour, 720, radius - 60, BLUE, THICK_WIDTH);
            }
            oldsec = t.ti_sec;
            oldmin = t.ti_min;
            /* Counts minutes in a 12-hour turn of 720, so the hour hand creeps: 3:30 gives 210, or
               105 degrees. */
            oldhour = (t.ti_hour % 12) * 60 + t.ti_min;
            draw_hand(oldhour, 720, radius - 60, LIGHTGREEN, THICK_WIDTH);
            draw_hand(oldmin, 60, radius - 25, WHITE, THICK_WIDTH);
            draw_hand(oldsec, 60, radius - 15, LIGHTRED, NORM_WIDTH);
            setfillstyle(SOLID_FILL, BLUE);
            fillellipse(cx, cy, 4, 4);

            /* The numerals left centred, double-size text set. */
            settextjustify(LEFT_TEXT, TOP_TEXT);
            settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
            sprintf(buf, "%02d:%02d:%02d", t.ti_hour, t.ti_min, t.ti_sec);
            setfillstyle(SOLID_FILL, BLACK);
            bar(10, 10, 10 + textwidth("00:00:00"), 10 + textheight("0"));
            setcolor(WHITE);
            outtextxy(10, 10, buf);
        }
        delay(100);
    }
    /* kbhit leaves the key waiting; this takes it. */
    getch();
    closegraph();
    printf("Clock stopped at %02d:%02d:%02d\n", t.ti_hour, t.ti_min, t.ti_sec);
    return 0;
}
