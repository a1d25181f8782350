/* UFO.C -- shoot the flying saucer.
   A saucer is drawn once, saved with getimage and moved with putimage.
   Left/Right move the gun, SPACE fires, ESC quits.                     */
#include <graphics.h>
#include <conio.h>
#include <dos.h>
#include <alloc.h>
#include <stdio.h>
#include <stdlib.h>

/* Runs a small shooting game in which a gun at the bottom fires at a saucer crossing the screen.
   main first draws both shapes, saves them as images and erases them, then loops frame by frame:
   keys, saucer, shot, pause. The saucer and the gun are erased by a second XOR at the same
   position, so each change of sx, sy or gx has to stand between an erasing and a drawing putimage.
   The loop ends on ESC or after 2000 frames. */
#define ESC   27
#define SPACE 32

void far *saucer, far *gun, far *blank;
unsigned int size;
int maxx, maxy;

void draw_saucer(int x, int y)
{
   setcolor(LIGHTGRAY);
   ellipse(x, y, 0, 360, 30, 8);
   setfillstyle(SOLID_FILL, LIGHTGRAY);
   fillellipse(x, y, 30, 8);
   setcolor(LIGHTCYAN);
   setfillstyle(SOLID_FILL, CYAN);
   sector(x, y - 3, 0, 180, 14, 10);
   putpixel(x - 20, y, RED);
   putpixel(x, y + 2, RED);
   putpixel(x + 20, y, RED);
}

void draw_gun(int x, int y)
{
   setfillstyle(SOLID_FILL, GREEN);
   bar(x - 15, y, x + 15, y + 10);
   bar(x - 3, y - 10, x + 3, y);
}

void main()
{
   int gd = DETECT, gm, err;
   int sx, sy, dx, gx, key, shots = 0, hits = 0, frames = 0;
   int bx = -1, by = 0;
   unsigned gunsize;

   initgraph(&gd, &gm, "C:\\TC\\BGI");
   err = graphresult();
   if (err != grOk) {
      printf("Graphics error: %s\n", grapherrormsg(err));
      printf("Press any key to halt:");
      getch();
      exit(1);
   }
   maxx = getmaxx();
   maxy = getmaxy();

   /* draw the saucer in the corner, grab it, rub it out */
   draw_saucer(40, 20);
   /* The box around the saucer is 61 pixels wide, 10 to 70, which is where the 61 in the edge test
      comes from. */
   size = imagesize(10, 8, 70, 30);
   saucer = farmalloc(size);
   blank = farmalloc(size);
   if (saucer == NULL || blank == NULL) {
      closegraph();
      printf("Not enough memory, %lu bytes free\n", farcoreleft());
      exit(1);
   }
   getimage(10, 8, 70, 30, saucer);
   /* XOR of an image with itself leaves 0 in each pixel, which clears the corner. */
   putimage(10, 8, saucer, XOR_PUT);

   draw_gun(50, 50);
   gunsize = imagesize(35, 40, 65, 60);
   gun = malloc(gunsize);
   getimage(35, 40, 65, 60, gun);
   putimage(35, 40, gun, XOR_PUT);

   /* stars in the background */
   randomize();
   for (key = 0; key < 200; key++)
      putpixel(random(maxx), random(maxy - 40), WHITE);
   setcolor(BROWN);
   line(0, maxy - 20, maxx, maxy - 20);

   sx = 0; sy = 60; dx = 4;
   gx = maxx / 2;
   /* This first drawing is what the first XOR in the loop cancels. */
   putimage(sx, sy, saucer, XOR_PUT);
   putimage(gx - 15, maxy - 45, gun, COPY_PUT);

   for (;;) {
      if (kbhit()) {
         key = getch();
         if (key == ESC) break;
         if (key == 0) {
            key = getch();
            putimage(gx - 15, maxy - 45, gun, XOR_PUT);
            if (key == 75 && gx > 20) gx -= 10;
            if (key == 77 && gx < maxx - 20) gx += 10;
            putimage(gx - 15, maxy - 45, gun, XOR_PUT);
         }
         /* bx is -1 while no shot is in flight, so one shot flies at a time. */
         if (key == SPACE && bx < 0) {
            bx = gx; by = maxy - 50;
            shots++;
            sound(800);
         }
      }
      /* move the saucer: erase with XOR, draw again */
      putimage(sx, sy, saucer, XOR_PUT);
      sx += dx;
      /* A step past an edge is taken back and the saucer drops 10 rows. With maxx = 639, 576 + 4 =
         580 exceeds 578, so sx returns to 576 and dx becomes -4. */
      if (sx > maxx - 61 || sx < 0) { dx = -dx; sx += dx; sy += 10; }
      putimage(sx, sy, saucer, XOR_PUT);

      if (bx >= 0) {
         setcolor(BLACK);
         line(bx, by, bx, by + 8);
         by -= 12;
         if (by < 0) bx = -1;
         else {
            /* A hit is found by colour, so the saucer has to be redrawn at its new place before
               this test. */
            if (getpixel(bx, by) == LIGHTGRAY || getpixel(bx, by + 4) == LIGHTGRAY) {
               hits++;
               /* The old saucer is erased before sx and sy are reset, or its image would stay
                  behind. */
               putimage(sx, sy, saucer, XOR_PUT);
               setcolor(YELLOW);
               circle(bx, by, 20);
               sx = 0; sy = 60;
               putimage(sx, sy, saucer, XOR_PUT);
               bx = -1;
            } else {
               setcolor(YELLOW);
               line(bx, by, bx, by + 8);
            }
         }
      }
      delay(30);
      nosound();
      frames++;
      if (frames > 2000) break;
   }
   farfree(saucer);
   farfree(blank);
   free(gun);
   closegraph();
   printf("Shots: %d  Hits: %d\n", shots, hits);
}
