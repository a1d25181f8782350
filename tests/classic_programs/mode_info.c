/* MODES.C - list every mode of the detected driver, show each one for
 * a moment, and drop back to text in between.                        */
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <conio.h>

/* Detects the graphics driver, lists its modes as text, then enters the modes from getmoderange
   one by one, returning to text after each to report it. A mode that fails is reported and
   skipped. */
int main(void)
{
   int gdriver = DETECT, gmode, errorcode;
   int lo, hi, m, first;
   char name[80];

   initgraph(&gdriver, &gmode, "");
   errorcode = graphresult();
   if (errorcode != grOk) {
      printf("Graphics error: %s\n", grapherrormsg(errorcode));
      printf("Press any key to halt:");
      getch();
      exit(1);
   }
   first = getgraphmode();
   getmoderange(gdriver, &lo, &hi);
   /* The driver name is printed before the mode loop, which reuses this buffer for the size text. */
   strcpy(name, getdrivername());

   restorecrtmode();
   printf("Driver %s (%d), modes %d to %d, max mode %d\n", name, gdriver, lo, hi,
          getmaxmode());
   for (m = lo; m <= getmaxmode(); m++)
      printf("  mode %d: %s\n", m, getmodename(m));
   printf("Press a key for each mode\n");
   getch();

   for (m = lo; m <= hi; m++) {
      setgraphmode(m);
      if (graphresult() != grOk) {
         restorecrtmode();
         printf("mode %d failed\n", m);
         continue;
      }
      setbkcolor(m + 1);
      cleardevice();
      setcolor(WHITE);
      rectangle(0, 0, getmaxx(), getmaxy());
      settextjustify(CENTER_TEXT, CENTER_TEXT);
      outtextxy(getmaxx() / 2, getmaxy() / 2, getmodename(m));
      /* The getmax calls give the highest index, so 1 is added: 639 becomes 640. */
      sprintf(name, "%d x %d, %d colours", getmaxx() + 1, getmaxy() + 1, getmaxcolor() + 1);
      outtextxy(getmaxx() / 2, getmaxy() / 2 + 20, name);
      getch();
      restorecrtmode();
      printf("mode %d was %s\n", m, name);
   }
   /* setgraphmode also puts the text settings back to their defaults, so this line is left-aligned
      at (10, 10) in spite of the centring above. */
   setgraphmode(first);
   outtextxy(10, 10, "back in the first mode");
   getch();
   closegraph();
   printf("done, bkcolor reset to %d\n", 0);
   return 0;
}
