/* RAIN.C  Monthly rainfall as a 3-D bar graph.  Old style C. */
#include <graphics.h>
#include <stdio.h>
#include <conio.h>

/* Plots twelve monthly figures as patterned 3-D bars at 3 pixels per millimetre, a scale that axes
   and bars both use. main gives both the same origin, and bars has to follow axes because its
   month letters use the small font chosen there. The total, 817, and the last fill settings are
   printed once text mode is back. */
int rain[12] = { 78, 61, 55, 49, 52, 60, 66, 71, 64, 83, 90, 88 };
char *mon[12] = { "J","F","M","A","M","J","J","A","S","O","N","D" };

char pat1[8] = { 0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81 };
char pat2[8] = { 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55 };
char pat3[8] = { 0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F };

axes(x0, y0, w, h)
int x0, y0, w, h;
{
	register int i;
	char buf[10];

	setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
	setcolor(WHITE);
	line(x0, y0, x0, y0 - h);
	line(x0, y0, x0 + w, y0);
	/* dashed grid of our own pattern */
	setlinestyle(USERBIT_LINE, 0xC3C3, NORM_WIDTH);
	setcolor(DARKGRAY);
	settextstyle(SMALL_FONT, HORIZ_DIR, 4);
	settextjustify(RIGHT_TEXT, CENTER_TEXT);
	for (i = 20; i <= 100; i += 20) {
		line(x0 + 1, y0 - i * 3, x0 + w, y0 - i * 3);
		sprintf(buf, "%d", i);
		outtextxy(x0 - 6, y0 - i * 3, buf);
	}
	/* Without the return to solid lines the bar outlines would be dashed too. */
	setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

bars(x0, y0)
int x0, y0;
{
	int i, x, total;
	char *p;

	total = 0;
	settextjustify(CENTER_TEXT, TOP_TEXT);
	for (i = 0; i < 12; i++) {
		/* Patterns repeat after three months and colours after six: i = 4 gives pat2 in colour 13. */
		p = i % 3 == 0 ? pat1 : i % 3 == 1 ? pat2 : pat3;
		setfillpattern(p, 9 + i % 6);
		setcolor(LIGHTGRAY);
		x = x0 + 10 + i * 40;
		bar3d(x, y0 - rain[i] * 3, x + 25, y0, 10, 1);
		outtextxy(x + 12, y0 + 6, mon[i]);
		total += rain[i];
	}
	return total;
}

title(s)
char *s;
{
	/* a title stretched wide and short */
	settextjustify(CENTER_TEXT, TOP_TEXT);
	/* USER_CHAR_SIZE makes the ratios of the next call apply: 3/2 of the normal width, 1/1 of the
	   height. */
	settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
	setusercharsize(3, 2, 1, 1);
	setcolor(YELLOW);
	outtextxy(getmaxx() / 2, 5, s);
	return textheight(s);
}

main()
{
	int gdriver = DETECT, gmode, errorcode, total, th;
	char fillp[8];
	struct fillsettingstype fs;

	initgraph(&gdriver, &gmode, "c:\\tc\\bgi");
	errorcode = graphresult();
	if (errorcode != grOk) {
		printf("Graphics error: %s\n", grapherrormsg(errorcode));
		return 1;
	}
	th = title("Rainfall 1991 (mm)");
	axes(80, 420, 500, 320);
	total = bars(80, 420);
	/* bars set the fill last for i = 11, so this reads back pat3, and the next call reports colour
	   14. */
	getfillpattern(fillp);
	getfillsettings(&fs);
	settextstyle(DEFAULT_FONT, VERT_DIR, 1);
	settextjustify(CENTER_TEXT, CENTER_TEXT);
	setcolor(LIGHTGREEN);
	outtextxy(20, 260, "millimetres");
	getch();
	closegraph();
	/* The mask removes the sign extension that a byte such as 0xF0 gets where char is signed. */
	printf("total %d mm, title %d high, pattern %d colour %d first byte %02X\n",
	       total, th, fs.pattern, fs.color, fillp[0] & 0xFF);
	return 0;
}
