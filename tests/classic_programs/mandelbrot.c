/* MANDEL.C -- the Mandelbrot set in 16 colours.
   A key stops the drawing early; another key ends the program. */

#include <graphics.h>
#include <conio.h>
#include <stdio.h>
#include <stdlib.h>

/* Colours each pixel by how many rounds its point takes to escape, row by row from the top, and
   counts the points that never do. The texts are built while graphics is on and printed again
   after closegraph. */
#define MAXITER 64

int main(void)
{
    int gdriver = DETECT, gmode, errorcode;
    int px, py, maxx, maxy, iter, colors;
    double x0, y0, x, y, xt;
    double xmin = -2.2, xmax = 0.8, ymin = -1.2, ymax = 1.2;
    char msg[60], names[80];
    long inside = 0;

    detectgraph(&gdriver, &gmode);
    if (gdriver < 0) {
        printf("No graphics hardware detected\n");
        exit(1);
    }
    initgraph(&gdriver, &gmode, "C:\\TC\\BGI");
    errorcode = graphresult();
    if (errorcode != grOk) {
        printf("Graphics error: %s\n", grapherrormsg(errorcode));
        printf("Press any key to halt:");
        getch();
        exit(1);
    }

    sprintf(names, "%s driver, mode %d of %d", getdrivername(), gmode, getmaxmode());
    maxx = getmaxx();
    maxy = getmaxy();
    colors = getmaxcolor();

    for (py = 0; py <= maxy; py++) {
        /* Screen rows grow downwards, so row 0 maps to ymax and row maxy to ymin. */
        y0 = ymax - (ymax - ymin) * py / maxy;
        for (px = 0; px <= maxx; px++) {
            x0 = xmin + (xmax - xmin) * px / maxx;
            x = y = 0.0;
            for (iter = 0; iter < MAXITER && x * x + y * y < 4.0; iter++) {
                xt = x * x - y * y + x0;
                y = 2.0 * x * y + y0;
                x = xt;
            }
            /* Points that last all 64 rounds stay black. The others take colours 1 to colors,
               never 0: with 15 colours, rounds 0 and 15 both give 1. */
            if (iter == MAXITER) {
                putpixel(px, py, BLACK);
                inside++;
            }
            else
                putpixel(px, py, 1 + iter % colors);
        }
        /* Checked once a row. The key is consumed here, so the getch at the end waits for another
           one. */
        if (kbhit()) {
            getch();
            break;
        }
    }

    setcolor(WHITE);
    sprintf(msg, "%ld points inside", inside);
    outtextxy(5, maxy - 10, msg);
    getch();
    closegraph();
    printf("%s\n%s\n", names, msg);
    return 0;
}
