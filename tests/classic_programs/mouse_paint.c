/*
 *  PAINT.C   a small paint program
 *
 *  Mouse:   left button draws, right button fills the area under the pointer,
 *           click a colour box to pick the colour, click CLR to clear.
 *  No mouse: arrow keys move the cursor, SPACE lifts/lowers the pen,
 *           F fills, 0-9 pick a colour, C clears.
 *  ESC leaves.
 */
#include <graphics.h>
#include <dos.h>
#include <conio.h>
#include <stdio.h>
#include <stdlib.h>

/* Draws freehand lines and fills areas on a framed canvas, steered by the mouse if its driver
   answers and by the keyboard otherwise. Both loops share the current colour and the screen
   limits, which main sets before it draws the toolbar. The white frame around the canvas also
   serves as the border at which flood fills stop. Mouse calls go through one shared pair of
   register blocks, so a result has to be read before the next call. */
#define BOXW 30
#define TOP  40

union REGS in, out;
int color = WHITE;
int maxx, maxy;

/* Function 0 of interrupt 0x33 resets the mouse driver and leaves 0 in AX when there is none,
   which sends main to the keyboard loop. */
int initmouse()
{
    in.x.ax = 0;
    int86(0x33, &in, &out);
    return out.x.ax;
}

void showmouse()
{
    in.x.ax = 1;
    int86(0x33, &in, &out);
}

void hidemouse()
{
    in.x.ax = 2;
    int86(0x33, &in, &out);
}

void getmouse(int *button, int *x, int *y)
{
    in.x.ax = 3;
    int86(0x33, &in, &out);
    *button = out.x.bx;
    *x = out.x.cx;
    *y = out.x.dx;
}

/* Function 7 takes the horizontal limits and function 8 the vertical ones, hence x1 with x2 first
   and then y1 with y2. */
void restrictmouse(int x1, int y1, int x2, int y2)
{
    in.x.ax = 7;
    in.x.cx = x1;
    in.x.dx = x2;
    int86(0x33, &in, &out);
    in.x.ax = 8;
    in.x.cx = y1;
    in.x.dx = y2;
    int86(0x33, &in, &out);
}

void toolbar()
{
    int i;
    for (i = 0; i < 16; i++) {
        setfillstyle(SOLID_FILL, i);
        bar(i * BOXW, 0, i * BOXW + BOXW - 2, TOP - 8);
        setcolor(WHITE);
        rectangle(i * BOXW, 0, i * BOXW + BOXW - 2, TOP - 8);
    }
    setcolor(LIGHTGRAY);
    rectangle(16 * BOXW + 10, 0, 16 * BOXW + 60, TOP - 8);
    outtextxy(16 * BOXW + 23, 12, "CLR");
    setcolor(WHITE);
    rectangle(0, TOP, maxx, maxy);
}

void clear_canvas()
{
    /* The viewport lies one pixel inside the frame, so clearing leaves the frame standing. The
       full viewport must come back because the other drawing uses screen coordinates. */
    setviewport(1, TOP + 1, maxx - 1, maxy - 1, 1);
    clearviewport();
    setviewport(0, 0, maxx, maxy, 1);
}

void fill_at(int x, int y)
{
    setfillstyle(SOLID_FILL, color);
    floodfill(x, y, WHITE);
}

/* the keyboard cursor: a small cross drawn in XOR so it can be rubbed out */
void cross(int x, int y)
{
    /* Both lines pass through (x, y), where the second XOR undoes the first, so the centre pixel
       keeps its colour. COPY_PUT returns afterwards so that pen strokes overwrite. */
    setwritemode(XOR_PUT);
    setcolor(WHITE);
    line(x - 4, y, x + 4, y);
    line(x, y - 4, x, y + 4);
    setwritemode(COPY_PUT);
}

void mouse_loop()
{
    /* oldx is -1 while no stroke is in progress; the next press then sets a single pixel instead
       of joining up with the last stroke. */
    int b, x, y, oldx = -1, oldy = -1;

    restrictmouse(0, 0, maxx, maxy);
    showmouse();
    for (;;) {
        if (kbhit() && getch() == 27)
            break;
        getmouse(&b, &x, &y);
        if (b & 1) {
            if (y < TOP) {
                /* Boxes are 30 pixels wide, so x = 95 picks colour 3. The CLR box spans 490 to
                   540. */
                if (x < 16 * BOXW)
                    color = x / BOXW;
                else if (x > 16 * BOXW + 10 && x < 16 * BOXW + 60) {
                    hidemouse();
                    clear_canvas();
                    showmouse();
                }
            }
            else {
                /* The pointer is hidden while drawing, or the driver would later put back old
                   pixels from under it. */
                hidemouse();
                setcolor(color);
                if (oldx >= 0)
                    line(oldx, oldy, x, y);
                else
                    putpixel(x, y, color);
                showmouse();
                oldx = x;
                oldy = y;
                /* Skips the reset of oldx below, so the stroke goes on from this point. */
                continue;
            }
        }
        else if ((b & 2) && y > TOP) {
            hidemouse();
            fill_at(x, y);
            showmouse();
        }
        oldx = -1;
        delay(10);
    }
    hidemouse();
}

void keyboard_loop()
{
    int x = maxx / 2, y = (maxy + TOP) / 2, nx, ny, pen = 0, key;

    outtextxy(10, maxy - 12, "no mouse: arrows move, SPACE pen, F fill, 0-9 colour, ESC quits");
    cross(x, y);
    for (;;) {
        key = getch();
        if (key == 27)
            break;
        nx = x;
        ny = y;
        if (key == 0) {
            /* An arrow key arrives as 0 followed by a scan code, which is read here. */
            switch (getch()) {
                case 72: ny -= 5; break;
                case 80: ny += 5; break;
                case 75: nx -= 5; break;
                case 77: nx += 5; break;
            }
        }
        else if (key == ' ')
            pen = !pen;
        else if (key == 'f' || key == 'F') {
            /* The cross comes off first, as its white pixels would act as a fill border. */
            cross(x, y);
            fill_at(x, y);
            cross(x, y);
        }
        else if (key >= '0' && key <= '9')
            color = key - '0' + (key == '0' ? WHITE : 0);
        else if (key == 'c' || key == 'C') {
            cross(x, y);
            clear_canvas();
            cross(x, y);
        }
        /* A step onto the frame is dropped and the cursor stays put. Keys that don't move it pass
           this test with nx, ny equal to x, y. */
        if (nx <= 1 || nx >= maxx - 1 || ny <= TOP + 1 || ny >= maxy - 1)
            continue;
        cross(x, y);
        if (pen) {
            setcolor(color == 0 ? WHITE : color);
            line(x, y, nx, ny);
        }
        x = nx;
        y = ny;
        cross(x, y);
    }
}

void main()
{
    int gd = DETECT, gm;

    initgraph(&gd, &gm, "c:\\tc\\bgi");
    if (graphresult() != grOk) {
        printf("graphics error\n");
        exit(1);
    }
    maxx = getmaxx();
    maxy = getmaxy();
    toolbar();

    if (initmouse())
        mouse_loop();
    else
        keyboard_loop();

    closegraph();
    printf("Bye!\n");
    exit(0);
}
