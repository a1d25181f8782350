/*
 *  SALES.C -- bar chart and pie chart of half a year's sales
 *  Any key goes from the bar chart to the pie chart, then ends.
 */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>
#include <math.h>
#include <string.h>

/* Shows six monthly figures first as bars scaled to the largest, then as pie slices scaled to
   their sum. main registers the linked driver and fonts before initgraph, which needs them because
   its path is empty. Both charts read the same two arrays and set their own text styles, since the
   settings carry over from one call to the next. At least one figure has to be above zero, as both
   scales divide by a value taken from the data. */
#define N 6

char *month[N] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun" };
int sales[N] = { 120, 250, 180, 310, 90, 220 };

title(text)
char *text;
{
    setcolor(YELLOW);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    outtextxy(getmaxx() / 2, 5, text);
}

bar_chart()
{
    int i, x, h, base, maxval = 0;
    char buf[10];

    title("Sales 1993");
    base = getmaxy() - 60;
    for (i = 0; i < N; i++)
        if (sales[i] > maxval) maxval = sales[i];

    setcolor(WHITE);
    line(60, 70, 60, base);
    line(60, base, getmaxx() - 40, base);
    settextstyle(SANS_SERIF_FONT, VERT_DIR, 2);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    outtextxy(25, (70 + base) / 2, "Units sold");

    for (i = 0; i < N; i++) {
        x = 90 + i * 90;
        /* The largest bar ends at y = 100. On a 480-line screen base is 419, so 120 becomes 120 *
           319 / 310 = 123 pixels. The product can pass 32767, hence the long. */
        h = (int)((long)sales[i] * (base - 100) / maxval);
        setfillstyle(i + 1, i + 9);
        bar3d(x, base - h, x + 50, base, 12, 1);
        settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
        settextjustify(CENTER_TEXT, TOP_TEXT);
        setcolor(WHITE);
        outtextxy(x + 25, base + 8, month[i]);
        sprintf(buf, "%d", sales[i]);
        /* The number sits 16 pixels above the bar's front, clear of the 12-pixel depth. */
        settextjustify(CENTER_TEXT, BOTTOM_TEXT);
        outtextxy(x + 25, base - h - 16, buf);
    }
    settextstyle(SMALL_FONT, HORIZ_DIR, 5);
    settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
    outtextxy(getmaxx() - 10, getmaxy() - 5, "press a key");
}

pie_chart()
{
    int i, cx, cy, r, start, end, total = 0, mid, tx, ty;
    char buf[20];

    title("Share of the year");
    cx = getmaxx() / 2;
    cy = getmaxy() / 2 + 20;
    r = 150;
    for (i = 0; i < N; i++)
        total += sales[i];

    start = 0;
    for (i = 0; i < N; i++) {
        /* Angles are cut to whole degrees, so 120 of 1170 gives 36, not 36.9. The last slice runs
           to 360 to take up what the cuts leave over; otherwise a gap would stay open. */
        end = (i == N - 1) ? 360 : start + (int)((long)sales[i] * 360 / total);
        setfillstyle(SOLID_FILL + i % 5, i + 1);
        setcolor(WHITE);
        pieslice(cx, cy, start, end, r);

        mid = (start + end) / 2;
        /* The label lies 30 pixels outside the rim at the slice's middle angle. Sine is subtracted
           because screen y grows downwards while the angles run anticlockwise. */
        tx = cx + (int)((r + 30) * cos(mid * M_PI / 180.0));
        ty = cy - (int)((r + 30) * sin(mid * M_PI / 180.0));
        /* Percentages are cut as well, so the six add up to 97. */
        sprintf(buf, "%s %d%%", month[i], (int)((long)sales[i] * 100 / total));
        settextstyle(GOTHIC_FONT, HORIZ_DIR, 2);
        settextjustify(CENTER_TEXT, CENTER_TEXT);
        outtextxy(tx, ty, buf);
        start = end;
    }
}

main()
{
    int gd = DETECT, gm;

    /* driver and fonts are linked into the program, so it runs without the BGI folder */
    if (registerbgidriver(EGAVGA_driver) < 0 || registerbgifont(triplex_font) < 0 ||
        registerbgifont(small_font) < 0 || registerbgifont(sansserif_font) < 0 ||
        registerbgifont(gothic_font) < 0) {
        printf("Cannot register the linked driver and fonts\n");
        return 1;
    }
    initgraph(&gd, &gm, "");
    if (graphresult() != grOk) {
        printf("Cannot start graphics\n");
        return 1;
    }
    bar_chart();
    getch();
    cleardevice();
    pie_chart();
    getch();
    closegraph();
}
