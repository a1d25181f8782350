/*  METEOR.C   dodge the falling rocks!
 *  Keys are read with bioskey(); time is kept with clock() and time().
 *  Left / Right arrow to move, Q or ESC to give up.
 */
#include <graphics.h>
#include <bios.h>
#include <dos.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

/* Drops rocks on a ship that the arrow keys move, until the lives run out or the player gives up.
   Each pass handles at most one key, moves every rock and waits 25 ms. A rock that hits costs a
   life, one that falls past the bottom earns 10 points, and both start again near the top through
   new_rock. */
#define NROCK   12
/* bioskey gives the scan code in the high byte and the character in the low byte, which is 0 for
   arrows. */
#define LEFTKEY  0x4B00
#define RIGHTKEY 0x4D00
#define ESCKEY   0x011B

struct rock { int x, y, speed; } rocks[NROCK];

int px, maxx, maxy, lives = 3;
long score = 0;

void new_rock(struct rock *r)
{
	r->x = random(maxx - 20) + 10;
	r->y = 30 + random(40);
	r->speed = 2 + random(5);
}

void draw_rock(struct rock *r, int c)
{
	setcolor(c);
	setfillstyle(SOLID_FILL, c);
	fillellipse(r->x, r->y, 6, 5);
}

void draw_ship(int c)
{
	int shape[8];
	shape[0] = px - 12; shape[1] = maxy - 10;
	shape[2] = px;      shape[3] = maxy - 30;
	shape[4] = px + 12; shape[5] = maxy - 10;
	shape[6] = px - 12; shape[7] = maxy - 10;
	setcolor(c);
	setfillstyle(SOLID_FILL, c);
	fillpoly(4, shape);
}

void status(void)
{
	char s[60];
	setfillstyle(SOLID_FILL, BLUE);
	bar(0, 0, maxx, 20);
	setcolor(WHITE);
	sprintf(s, "Score %6ld   Lives %d", score, lives);
	outtextxy(8, 6, s);
}

void main(void)
{
	int gd = DETECT, gm, i, key;
	clock_t start, stop;
	time_t t0, t1;

	initgraph(&gd, &gm, "C:\\TC\\BGI");
	if (graphresult() != grOk) {
		printf("Graphics init failed.\n");
		exit(1);
	}
	maxx = getmaxx();
	maxy = getmaxy();
	srand((unsigned) time(&t0));
	for (i = 0; i < NROCK; i++)
		new_rock(&rocks[i]);
	px = maxx / 2;
	status();
	draw_ship(LIGHTGREEN);
	start = clock();

	while (lives > 0) {
		/* bioskey(1) only looks, so the rocks keep falling when no key waits; bioskey(0) then
		   removes the key. */
		if (bioskey(1)) {
			key = bioskey(0);
			if (key == ESCKEY || (key & 0xFF) == 'q')
				break;
			draw_ship(BLACK);
			if (key == LEFTKEY && px > 20)  px -= 16;
			if (key == RIGHTKEY && px < maxx - 20) px += 16;
			draw_ship(LIGHTGREEN);
		}
		for (i = 0; i < NROCK; i++) {
			draw_rock(&rocks[i], BLACK);
			rocks[i].y += rocks[i].speed;
			/* A hit needs the rock in the ship's rows and within 15 pixels of its centre: with px
			   319, x 304 hits and 303 misses. */
			if (rocks[i].y > maxy - 30 && abs(rocks[i].x - px) < 16) {
				lives--;
				sound(200); delay(50); nosound();
				status();
				new_rock(&rocks[i]);
			} else if (rocks[i].y > maxy) {
				score += 10;
				new_rock(&rocks[i]);
			}
			draw_rock(&rocks[i], BROWN);
		}
		draw_ship(LIGHTGREEN);
		/* Between multiples of 100 the bar keeps an older score unless a life is lost, hence the
		   status call after the loop. */
		if (score % 100 == 0) status();
		delay(25);
	}
	/* Taken before the final key wait, so that pause is not counted as playing time. */
	stop = clock();
	time(&t1);
	status();
	settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
	settextjustify(CENTER_TEXT, CENTER_TEXT);
	setcolor(LIGHTRED);
	outtextxy(maxx / 2, maxy / 2, "Game Over");
	bioskey(0);
	closegraph();
	printf("Score %ld in %.1f seconds (%ld s by the clock)\n", score,
	       (stop - start) / CLK_TCK, (long)(t1 - t0));
}
