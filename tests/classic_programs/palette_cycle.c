/* CYCLE.C -- rings of colour that flow outwards by palette cycling,
   then a fade to black with setrgbpalette.  Any key starts the fade. */
#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>
#include <stdlib.h>

struct palettetype pal;

int main(void)
{
    int gd = DETECT, gm, err;
    int i, r, cx, cy, shift, step, maxcolor;
    int red[16], green[16], blue[16];
    long cycles = 0;

    initgraph(&gd, &gm, "C:\\TC\\BGI");
    err = graphresult();
    if (err != grOk) {
        printf("Graphics error: %s\n", grapherrormsg(err));
        return 1;
    }
    maxcolor = getmaxcolor();
    getpalette(&pal);

    cx = getmaxx() / 2;
    cy = getmaxy() / 2;
    /* rings of colours 1..15, each filled out to the one inside it */
    for (i = 15; i >= 1; i--) {
        r = i * 15;
        setcolor(i);
        circle(cx, cy, r);
        setfillstyle(SOLID_FILL, i);
        floodfill(cx + r - 2, cy, i);
    }
    setcolor(WHITE);
    outtextxy(10, 10, "Palette cycling - press a key to fade out");

    /* cycle: logical colour i shows the hardware colour of i+shift */
    shift = 0;
    while (!kbhit()) {
        for (i = 1; i <= maxcolor; i++)
            setpalette(i, pal.colors[1 + (i - 1 + shift) % maxcolor]);
        shift = (shift + 1) % maxcolor;
        cycles++;
        delay(40);
    }
    getch();

    /* back to the colours we started with, then fade each DAC entry to black */
    setallpalette(&pal);
    for (i = 0; i < 16; i++) {
        red[i] = (i & 4) ? 42 : 0;
        green[i] = (i & 2) ? 42 : 0;
        blue[i] = (i & 1) ? 42 : 0;
        if (i & 8) {
            red[i] += 21;
            green[i] += 21;
            blue[i] += 21;
        }
    }
    green[6] = 21; /* brown */
    for (step = 32; step >= 0; step--) {
        for (i = 1; i < 16; i++)
            setrgbpalette(pal.colors[i], red[i] * step / 32, green[i] * step / 32,
                          blue[i] * step / 32);
        delay(10);
    }
    closegraph();
    printf("%ld palette cycles\n", cycles);
    return 0;
}
