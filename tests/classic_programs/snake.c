/*  SNAKE.C  --  the snake game
 *  Arrow keys steer, ESC quits.  Eat the red squares, don't hit the walls
 *  or yourself.
 */
#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <stdlib.h>
#include <stdio.h>

/* Runs a snake over a 60 by 42 board, one cell per tick. The body lies in sx and sy with the head
   at index 0 and the tail at len - 1. A tick reads at most one key, erases the tail, shifts the
   body, moves the head, tests for a crash, and then draws the head and deals with food. The crash
   test has to come before the drawing, as the head may be off the board. */
#define CELL    10
#define COLS    60
#define ROWS    42
#define LEFTX   20
#define TOPY    40
#define MAXLEN  500

/* These are the second bytes that getch returns for the arrow keys after a 0. */
#define UP      72
#define DOWN    80
#define LEFT    75
#define RIGHT   77
#define ESC     27

int sx[MAXLEN], sy[MAXLEN];
int len, dir, foodx, foody, score;

void cell(int x, int y, int color)
{
    /* Fills the 9 by 9 pixels inside a cell, so the frame and the gaps between cells stay
       untouched: cell (0, 0) covers x 21 to 29. */
    setfillstyle(SOLID_FILL, color);
    bar(LEFTX + x*CELL + 1, TOPY + y*CELL + 1,
        LEFTX + x*CELL + CELL - 1, TOPY + y*CELL + CELL - 1);
}

void place_food()
{
    int i, clash;
    do {
        clash = 0;
        foodx = random(COLS);
        foody = random(ROWS);
        /* Food must not land on the snake. The search can end because the snake has at most 500 of
           the 2520 cells. */
        for (i = 0; i < len; i++)
            if (sx[i] == foodx && sy[i] == foody)
                clash = 1;
    } while (clash);
    cell(foodx, foody, LIGHTRED);
}

void show_score()
{
    char buf[30];
    setfillstyle(SOLID_FILL, BLACK);
    /* Text doesn't erase what lies under it, so the old score is wiped first. The box ends at x =
       320, short of the hint at 400. */
    bar(LEFTX, 5, LEFTX + 300, 30);
    setcolor(YELLOW);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    sprintf(buf, "SCORE: %d", score);
    outtextxy(LEFTX, 10, buf);
}

void beep_eat()
{
    sound(880);
    delay(15);
    nosound();
}

void main()
{
    int gd = DETECT, gm, errorcode;
    int i, key, dead = 0, speed = 90;
    char far *over = "GAME OVER";

    initgraph(&gd, &gm, "C:\\TC\\BGI");
    errorcode = graphresult();
    if (errorcode != grOk) {
        printf("Graphics error: %s\n", grapherrormsg(errorcode));
        printf("Press any key to halt:");
        getch();
        exit(1);
    }

    randomize();
    setcolor(WHITE);
    rectangle(LEFTX, TOPY, LEFTX + COLS*CELL, TOPY + ROWS*CELL);
    settextstyle(SMALL_FONT, HORIZ_DIR, 4);
    outtextxy(LEFTX + 380, 12, "Arrows steer - ESC quits");

    len = 5;
    dir = RIGHT;
    for (i = 0; i < len; i++) {
        /* The head starts at (10, 10) and the tail at (6, 10), which suits the first direction,
           right. */
        sx[i] = 10 - i;
        sy[i] = 10;
        cell(sx[i], sy[i], LIGHTGREEN);
    }
    place_food();
    show_score();

    for (;;) {
        if (kbhit()) {
            key = getch();
            if (key == 0) {
                key = getch();
                /* A turn straight back is ignored, since the head would run into the second
                   segment. */
                if ((key == UP && dir != DOWN) || (key == DOWN && dir != UP) ||
                    (key == LEFT && dir != RIGHT) || (key == RIGHT && dir != LEFT))
                    dir = key;
            }
            else if (key == ESC)
                break;
        }

        cell(sx[len-1], sy[len-1], BLACK);
        /* Runs from the tail forwards so that a segment is copied before it is overwritten. */
        for (i = len - 1; i > 0; i--) {
            sx[i] = sx[i-1];
            sy[i] = sy[i-1];
        }
        switch (dir) {
            case UP:    sy[0]--; break;
            case DOWN:  sy[0]++; break;
            case LEFT:  sx[0]--; break;
            case RIGHT: sx[0]++; break;
        }
        if (sx[0] < 0 || sx[0] >= COLS || sy[0] < 0 || sy[0] >= ROWS)
            dead = 1;
        /* The body has already moved on, so the head may enter the cell the tail has just left. */
        for (i = 1; i < len; i++)
            if (sx[i] == sx[0] && sy[i] == sy[0])
                dead = 1;
        if (dead)
            break;
        cell(sx[0], sy[0], LIGHTGREEN);

        if (sx[0] == foodx && sy[0] == foody) {
            /* The new segment starts on top of the tail and parts from it at the next shift. At
               MAXLEN the snake stops growing, which keeps the arrays in bounds, but the score
               still rises. */
            if (len < MAXLEN) {
                sx[len] = sx[len-1];
                sy[len] = sy[len-1];
                len++;
            }
            score += 10;
            beep_eat();
            show_score();
            place_food();
            /* The delay falls from 90 to 30 ms in steps of 5, so twelve meals bring full speed. */
            if (speed > 30)
                speed -= 5;
        }
        delay(speed);
    }

    for (i = 800; i > 200; i -= 100) {
        sound(i);
        delay(30);
    }
    nosound();

    setcolor(LIGHTRED);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 5);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    outtextxy(getmaxx()/2, getmaxy()/2, over);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    outtextxy(getmaxx()/2, getmaxy()/2 + 50, "Press any key");
    getch();
    closegraph();
    printf("You %s. Your score: %d\n", dead ? "crashed" : "quit", score);
}
