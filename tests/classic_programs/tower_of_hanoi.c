/* HANOI.C -- Tower of Hanoi, animated.
 * Asks for the number of disks, then moves them from peg A to peg C.
 */
#include <stdio.h>
#include <stdlib.h>
#include <graphics.h>
#include <conio.h>
#include <dos.h>

/* Solves the puzzle by recursion and animates each move as it is found. hanoi decides the order of
   moves, move_disk carries out one of them, and slide moves the saved picture of the disk across
   the screen. The state is shared in globals: disk_at[p][0] to disk_at[p][count[p] - 1] are the
   disks on peg p from bottom to top. main must fix the peg positions and allocate img before the
   first move. */
#define MAXDISK 8
#define DISKH   16
#define LIFT    120

int peg_x[3], base_y;
int count[3];
int disk_at[3][MAXDISK];
int moves;
void far *img;

void draw_pegs()
{
    int i;
    setfillstyle(SOLID_FILL, BROWN);
    bar(40, base_y, getmaxx() - 40, base_y + 10);
    for (i = 0; i < 3; i++)
        bar(peg_x[i] - 4, LIFT + 20, peg_x[i] + 4, base_y);
    setcolor(WHITE);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtextxy(peg_x[0], base_y + 20, "A");
    outtextxy(peg_x[1], base_y + 20, "B");
    outtextxy(peg_x[2], base_y + 20, "C");
}

/* This is half the width: disk 8 gives 20 + 96 = 116 and is drawn from x - 116 to x + 116. */
int disk_w(d) int d;
{
    return 20 + d * 12;
}

void draw_disk(int d, int peg, int level)
{
    int w = disk_w(d), y = base_y - (level + 1) * DISKH;
    setfillstyle(SOLID_FILL, 1 + d % 15);
    bar(peg_x[peg] - w, y + 1, peg_x[peg] + w, y + DISKH - 1);
}

/* the empty peg as it looks where a disk was */
void rub_out(int x, int y, int w)
{
    setfillstyle(SOLID_FILL, BLACK);
    bar(x - w, y, x + w, y + DISKH - 1);
    /* The peg starts at LIFT + 20 = 140. For y = 130 the black bar covers rows 130 to 145, and
       only 140 to 145 get the peg back. */
    if (y + DISKH > LIFT + 20) {
        setfillstyle(SOLID_FILL, BROWN);
        bar(x - 4, y < LIFT + 20 ? LIFT + 20 : y, x + 4, y + DISKH - 1);
    }
}

void slide(int fromx, int fromy, int tox, int toy, int w)
{
    int x = fromx, y = fromy, step;
    /* Up to LIFT, then across, then down. Each step is cut to the distance left, so x and y hit
       their targets exactly, which the loop needs in order to end. */
    while (x != tox || y != toy) {
        rub_out(x, y, w);
        if (y > LIFT && x != tox) { step = y - LIFT < 8 ? y - LIFT : 8; y -= step; }
        else if (x != tox) { step = abs(tox - x) < 12 ? abs(tox - x) : 12; x += tox > x ? step : -step; }
        else { step = toy - y < 8 ? toy - y : 8; y += step; }
        putimage(x - w, y, img, COPY_PUT);
        delay(1);
    }
}

void move_disk(int from, int to)
{
    int d = disk_at[from][count[from] - 1];
    int w = disk_w(d);
    int fy = base_y - count[from] * DISKH;
    /* The landing level is worked out before count[to] is raised, hence the + 1. */
    int ty = base_y - (count[to] + 1) * DISKH;

    /* The picture must be taken before slide rubs the disk out. */
    getimage(peg_x[from] - w, fy, peg_x[from] + w, fy + DISKH - 1, img);
    slide(peg_x[from], fy, peg_x[to], ty, w);
    count[from]--;
    disk_at[to][count[to]++] = d;
    moves++;

    /* the counter goes through the console, which draws on the graphics screen */
    gotoxy(2, 2);
    textcolor(YELLOW);
    cprintf("Moves: %d", moves);
}

void hanoi(int n, int from, int to, int via)
{
    /* Zero disks end the recursion, so n disks take 2^n - 1 moves: 3 disks take 7. */
    if (n == 0) return;
    hanoi(n - 1, from, via, to);
    move_disk(from, to);
    hanoi(n - 1, via, to, from);
}

void main()
{
    int gd = DETECT, gm, n, i;

    clrscr();
    printf("TOWER OF HANOI\n\n");
    printf("Number of disks (1-%d): ", MAXDISK);
    scanf("%d", &n);
    /* The limit protects disk_at and img, which are sized for MAXDISK disks. */
    if (n < 1 || n > MAXDISK) {
        printf("Wrong number of disks!\n");
        exit(1);
    }

    initgraph(&gd, &gm, "C:\\TC\\BGI");
    peg_x[0] = getmaxx() / 4;
    peg_x[1] = getmaxx() / 2;
    peg_x[2] = getmaxx() * 3 / 4;
    base_y = getmaxy() - 80;
    img = malloc(imagesize(0, 0, 2 * disk_w(MAXDISK), DISKH));
    if (img == NULL) {
        closegraph();
        printf("Not enough memory\n");
        exit(1);
    }

    draw_pegs();
    for (i = 0; i < n; i++) {
        disk_at[0][i] = n - i;
        draw_disk(n - i, 0, i);
    }
    count[0] = n;

    hanoi(n, 0, 2, 1);

    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
    settextjustify(CENTER_TEXT, TOP_TEXT);
    setcolor(LIGHTGREEN);
    outtextxy(getmaxx() / 2, 40, "Done! Press any key");
    getch();
    closegraph();
    free(img);
    printf("%d disks moved in %d moves\n", n, moves);
}
