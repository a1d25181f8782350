/* MENU.C  a pull-down style menu drawn with the PC's box characters.
   Up/Down choose, Enter picks, ESC leaves.  The "Sparkle" entry puts
   pixels through the video BIOS, the way the old books showed it.   */
#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <bios.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Runs a keyboard menu: arrow keys change the selection and repaint the entries, and Enter acts on
   it. The drawing area to the right starts at x = 150, clear of the menu, and the actions keep to
   it. */
#define ENTRIES 4
/* Padded to eight characters, the inner width of the frame. */
char *entry[ENTRIES] = { "Circles ", "Sparkle ", "Clear   ", "Quit    " };

void frame(int x, int y, int w, int h)
{
	/* Holds w plus two corners and the terminator, so w may be at most 37. */
	char line[40];
	int i;
	line[0] = '\xC9';
	memset(line + 1, '\xCD', w);
	line[w + 1] = '\xBB';
	line[w + 2] = 0;
	outtextxy(x, y, line);
	line[0] = '\xC8';
	line[w + 1] = '\xBC';
	outtextxy(x, y + (h + 1) * 10, line);
	for (i = 1; i <= h; i++) {
		outtextxy(x, y + i * 10, "\xBA");
		outtextxy(x + (w + 1) * 8, y + i * 10, "\xBA");
	}
}

void show(int sel)
{
	int i;
	for (i = 0; i < ENTRIES; i++) {
		setfillstyle(SOLID_FILL, i == sel ? BLUE : BLACK);
		bar(28, 20 + (i + 1) * 10 - 1, 28 + 8 * 8, 20 + (i + 1) * 10 + 8);
		setcolor(i == sel ? YELLOW : LIGHTGRAY);
		outtextxy(28, 20 + (i + 1) * 10, entry[i]);
	}
}

void sparkle(void)
{
	union REGS r;
	int i;
	for (i = 0; i < 3000; i++) {
		r.h.ah = 0x0C;
		r.h.al = 1 + random(15);
		r.h.bh = 0;
		r.x.cx = 150 + random(480);
		r.x.dx = 10 + random(460);
		/* Video BIOS function 0Ch writes one pixel: colour in AL, page in BH, column in CX, row in
		   DX. Registers are refilled each round because int86 stores its results in r. */
		int86(0x10, &r, &r);
	}
}

void main()
{
	int gd = DETECT, gm, sel = 0, key, picks = 0;
	long t0;

	initgraph(&gd, &gm, "C:\\TC\\BGI");
	if (graphresult() != grOk) {
		printf("no graphics\n");
		exit(1);
	}
	t0 = biostime(0, 0L);
	setcolor(WHITE);
	frame(20, 20, 8, ENTRIES);
	show(sel);
	for (;;) {
		key = getch();
		if (key == 27) break;
		if (key == 0) {
			/* Arrow keys arrive as 0 and then a scan code: 72 is up, 80 is down. */
			key = getch();
			if (key == 72 && sel > 0) sel--;
			if (key == 80 && sel < ENTRIES - 1) sel++;
			show(sel);
		} else if (key == 13) {
			picks++;
			if (sel == 0) {
				setcolor(LIGHTGREEN);
				/* Reusing key as the radius is harmless, since the loop reads a new one. */
				for (key = 10; key < 200; key += 15) circle(400, 240, key);
			}
			if (sel == 1) sparkle();
			if (sel == 2) {
				/* Clearing only this viewport spares the menu; the full one is then restored. */
				setviewport(150, 0, getmaxx(), getmaxy(), 1);
				clearviewport();
				setviewport(0, 0, getmaxx(), getmaxy(), 1);
			}
			if (sel == 3) break;
		}
	}
	closegraph();
	printf("%d picks, last %s, %ld ticks\n", picks, entry[sel], biostime(0, 0L) - t0 >= 0 ? 1L : 0L);
}
