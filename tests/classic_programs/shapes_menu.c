/* Program: draw a shape chosen from a menu
   Lab exercise 7 - computer graphics */

#include<stdio.h>
#include<conio.h>
#include<graphics.h>
#include<stdlib.h>

/* Asks for a shape and its measurements in text mode, opens graphics to draw it, and closes
   graphics again before the menu returns. The first initgraph replaces DETECT in gd with the
   driver it found, and later rounds pass that driver and mode back in. */
void main()
{
	int gd=DETECT,gm,ch,x,y,r,x2,y2,rx,ry;
	int drawn=0;

	while(1)
	{
		clrscr();
		printf("\n\t\t*** MENU ***\n");
		printf("\n\t1. Circle");
		printf("\n\t2. Rectangle");
		printf("\n\t3. Line");
		printf("\n\t4. Ellipse");
		printf("\n\t5. Exit");
		printf("\n\n\tEnter your choice : ");
		ch=getch();
		printf("%c\n",ch);

		switch(ch)
		{
		case '1':
			printf("\n\tEnter centre (x y) and radius : ");
			scanf("%d%d%d",&x,&y,&r);
			initgraph(&gd,&gm,"C:\\TC\\BGI");
			setcolor(YELLOW);
			circle(x,y,r);
			setfillstyle(HATCH_FILL,RED);
			/* The border colour has to match the outline just drawn, or the fill would run past
			   it. */
			floodfill(x,y,YELLOW);
			outtextxy(x-20,y+r+10,"CIRCLE");
			break;
		case '2':
			printf("\n\tEnter top left (x y) and bottom right (x y) : ");
			scanf("%d%d%d%d",&x,&y,&x2,&y2);
			initgraph(&gd,&gm,"C:\\TC\\BGI");
			setcolor(LIGHTGREEN);
			rectangle(x,y,x2,y2);
			setfillstyle(SLASH_FILL,GREEN);
			/* The fill starts at the midpoint: corners (100, 100) and (200, 160) give (150, 130). */
			floodfill((x+x2)/2,(y+y2)/2,LIGHTGREEN);
			outtextxy(x,y2+10,"RECTANGLE");
			break;
		case '3':
			printf("\n\tEnter two points (x1 y1 x2 y2) : ");
			scanf("%d%d%d%d",&x,&y,&x2,&y2);
			initgraph(&gd,&gm,"C:\\TC\\BGI");
			setlinestyle(DASHED_LINE,0,THICK_WIDTH);
			line(x,y,x2,y2);
			outtextxy(x,y+10,"LINE");
			break;
		case '4':
			printf("\n\tEnter centre (x y) and radii (rx ry) : ");
			scanf("%d%d%d%d",&x,&y,&rx,&ry);
			initgraph(&gd,&gm,"C:\\TC\\BGI");
			setcolor(LIGHTCYAN);
			setfillstyle(XHATCH_FILL,BLUE);
			fillellipse(x,y,rx,ry);
			outtextxy(x-24,y+ry+10,"ELLIPSE");
			break;
		case '5':
			printf("\n\t%d shapes drawn. Bye.\n",drawn);
			exit(0);
		default:
			printf("\n\tWrong choice!");
			getch();
			/* Goes straight back to the menu, as no graphics mode was opened and no shape is to be
			   counted. */
			continue;
		}
		drawn++;
		outtextxy(10,getmaxy()-20,"Press any key to return to the menu...");
		getch();
		closegraph();
	}
}
