/* STARS.C  flying through a field of stars.  Any key ends it. */
#include <graphics.h>
#include <stdlib.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>

/* Moves 200 points towards the viewer by lowering their z and projecting them again around the
   screen centre. A star is erased at its old spot, moved, and drawn in a shade that brightens as
   it nears. One that reaches the viewer or leaves the screen is replaced by new_star. */
#define NSTARS 200

struct star {
    int x, y, z;
    int sx, sy;
} stars[NSTARS];

int cx, cy;

void new_star(s)
struct star *s;
{
    s->x = random(2000) - 1000;
    s->y = random(2000) - 1000;
    s->z = random(900) + 100;
    /* -1 means nothing is drawn yet, so move_stars has nothing to erase. */
    s->sx = -1;
}

int shade(z)
int z;
{
    if (z < 300) return WHITE;
    if (z < 600) return LIGHTGRAY;
    return DARKGRAY;
}

void move_stars(speed)
int speed;
{
    register int i;
    int px, py;
    struct star *s;

    for (i = 0; i < NSTARS; i++) {
        s = &stars[i];
        if (s->sx >= 0)
            putpixel(s->sx, s->sy, BLACK);
        s->z -= speed;
        /* Has to come before the projection, which divides by z. */
        if (s->z <= 0) {
            new_star(s);
            continue;
        }
        /* x = 500 at z = 400 lands 160 pixels right of the centre. The long holds products such as
           1000 * 128. */
        px = cx + (int)((long)s->x * 128 / s->z);
        py = cy + (int)((long)s->y * 128 / s->z);
        if (px < 0 || px > getmaxx() || py < 0 || py > getmaxy()) {
            new_star(s);
            continue;
        }
        putpixel(px, py, shade(s->z));
        s->sx = px;
        s->sy = py;
    }
}

main()
{
    int gd = DETECT, gm, i;
    long frames = 0;

    initgraph(&gd, &gm, "");
    if (graphresult() != grOk) {
        printf("Graphics not available\n");
        exit(1);
    }
    randomize();
    cx = getmaxx() / 2;
    cy = getmaxy() / 2;
    for (i = 0; i < NSTARS; i++)
        new_star(&stars[i]);

    setcolor(LIGHTBLUE);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 1);
    outtextxy(10, getmaxy() - 25, "Warp speed - press any key");

    while (!kbhit()) {
        move_stars(8);
        frames++;
        delay(20);
    }
    getch();
    closegraph();
    printf("%ld frames\n", frames);
    return 0;
}
