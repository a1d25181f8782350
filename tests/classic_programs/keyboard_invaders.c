/* INVADERS.C -- shoot the descending blocks.
   Has its own keyboard handler on interrupt 9, so several keys can be held at once:
   left/right arrows move the ship, SPACE fires, ESC quits. */
#include <graphics.h>
#include <dos.h>
#include <conio.h>
#include <stdio.h>
#include <stdlib.h>

/* Runs a shooting game whose input comes from a keyboard interrupt handler rather than from getch.
   The handler only records state: which keys are down, and the requests to fire or quit. The main
   loop reads that state once a frame, moves the ship, shots and blocks by painting them black and
   redrawing them, then waits 20 ms. The old interrupt vector is saved before the loop and put back
   after it. */
#define KEY_ESC   0x01
#define KEY_SPACE 0x39
#define KEY_LEFT  0x4B
#define KEY_RIGHT 0x4D
#define MAXSHOTS  5
#define NBLOCKS   8

void interrupt (*old_keyboard)();
/* Volatile because the handler changes these while the main loop reads them. */
volatile char held[128];
volatile int quit = 0, fire = 0;

void interrupt new_keyboard()
{
    unsigned char code = inportb(0x60);

    /* The high bit marks a release and the low seven bits name the key: 0xCB clears held[0x4B],
       the left arrow. Either way the index stays within 0 to 127. */
    if (code & 0x80)
        held[code & 0x7F] = 0;
    else {
        held[code] = 1;
        if (code == KEY_ESC) quit = 1;
        if (code == KEY_SPACE) fire = 1;
    }
    /* Without this the interrupt controller would hold back later keyboard interrupts. */
    outportb(0x20, 0x20); /* end of interrupt */
}

/* A negative shoty marks a free slot. */
int shotx[MAXSHOTS], shoty[MAXSHOTS];
int blockx[NBLOCKS], blocky[NBLOCKS];

void ship(int x, int color)
{
    int pts[8];
    pts[0] = x - 15; pts[1] = 460;
    pts[2] = x;      pts[3] = 440;
    pts[4] = x + 15; pts[5] = 460;
    pts[6] = x - 15; pts[7] = 460;
    setcolor(color);
    setfillstyle(SOLID_FILL, color);
    fillpoly(4, pts);
}

void main()
{
    int gd = DETECT, gm, i, j;
    int x = 320, oldx, shots = 0, hits = 0, frames = 0;
    char buf[40];

    initgraph(&gd, &gm, "C:\\TC\\BGI");
    if (graphresult() != grOk) {
        printf("No graphics\n");
        exit(1);
    }
    randomize();
    for (i = 0; i < MAXSHOTS; i++) shoty[i] = -1;
    for (i = 0; i < NBLOCKS; i++) {
        blockx[i] = 40 + i * 70;
        blocky[i] = 30 + random(60);
    }

    old_keyboard = getvect(9);
    setvect(9, new_keyboard);

    while (!quit && frames < 2000) {
        oldx = x;
        /* From 320 in steps of 6 the ship stops exactly at 20 or 620, so its 15-pixel half width
           stays on a 640-pixel screen. */
        if (held[KEY_LEFT] && x > 20) x -= 6;
        if (held[KEY_RIGHT] && x < 620) x += 6;
        if (x != oldx) ship(oldx, BLACK);
        ship(x, LIGHTCYAN);

        if (fire) {
            /* Cleared before the search, so a press made while all the slots are in use is
               dropped, not saved for later. */
            fire = 0;
            for (i = 0; i < MAXSHOTS; i++)
                if (shoty[i] < 0) {
                    shotx[i] = x;
                    shoty[i] = 436;
                    shots++;
                    sound(1200);
                    break;
                }
        }
        for (i = 0; i < MAXSHOTS; i++) {
            if (shoty[i] < 0) continue;
            setfillstyle(SOLID_FILL, BLACK);
            bar(shotx[i] - 1, shoty[i], shotx[i] + 1, shoty[i] + 6);
            /* From 436 a shot rises 8 pixels a frame to 4, then to -4, which frees its slot. */
            shoty[i] -= 8;
            if (shoty[i] < 0) continue;
            for (j = 0; j < NBLOCKS; j++)
                if (shotx[i] >= blockx[j] && shotx[i] <= blockx[j] + 40 &&
                    shoty[i] >= blocky[j] && shoty[i] <= blocky[j] + 20) {
                    /* The fill is still the black set for erasing the shot, so this wipes the
                       block before it returns to the top. */
                    bar(blockx[j], blocky[j], blockx[j] + 40, blocky[j] + 20);
                    blocky[j] = 30;
                    hits++;
                    shoty[i] = -1;
                }
            if (shoty[i] >= 0) {
                setfillstyle(SOLID_FILL, YELLOW);
                bar(shotx[i] - 1, shoty[i], shotx[i] + 1, shoty[i] + 6);
            }
        }
        for (j = 0; j < NBLOCKS; j++) {
            if (frames % 10 == 0) {
                setfillstyle(SOLID_FILL, BLACK);
                bar(blockx[j], blocky[j], blockx[j] + 40, blocky[j] + 20);
                if (++blocky[j] > 400) blocky[j] = 30;
            }
            setfillstyle(SOLID_FILL, LIGHTRED);
            bar(blockx[j], blocky[j], blockx[j] + 40, blocky[j] + 20);
        }
        sprintf(buf, "Hits %d  Shots %d", hits, shots);
        setfillstyle(SOLID_FILL, BLACK);
        bar(0, 0, 200, 10);
        setcolor(WHITE);
        outtextxy(2, 2, buf);
        delay(20);
        nosound();
        frames++;
    }

    setvect(9, old_keyboard);
    while (kbhit())
        getch();
    closegraph();
    printf("Shots %d, hits %d, ship at %d\n", shots, hits, x);
}
