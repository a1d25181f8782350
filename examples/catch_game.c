/* Catch: a basket at the bottom of the screen moves with the arrow keys and catches the balls
 * that fall from the top. A game loop as programs of this interface wrote it: kbhit and getch
 * for the keys, delay for the pace, random for where a ball falls. Ten balls, or ESC, end the
 * game; the next key ends the program. */
#include <conio.h>
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>

#define BASKET_WIDTH 60
#define BASKET_HEIGHT 12
#define BALL_RADIUS 8
#define BASKET_STEP 20
#define FALL_STEP 10
#define BALLS 10
#define KEY_ESC 27
#define KEY_LEFT 75
#define KEY_RIGHT 77

static void draw_basket(int x, int color) {
  setfillstyle(SOLID_FILL, color);
  bar(x, getmaxy() - BASKET_HEIGHT, x + BASKET_WIDTH, getmaxy());
}

static void draw_ball(int x, int y, int color) {
  setcolor(color);
  setfillstyle(SOLID_FILL, color);
  fillellipse(x, y, BALL_RADIUS, BALL_RADIUS);
}

static void show_score(int caught, int missed) {
  char text[48];
  setfillstyle(SOLID_FILL, BLACK);
  bar(0, 0, getmaxx(), 19);
  sprintf(text, "Caught %d  Missed %d", caught, missed);
  setcolor(WHITE);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(4, 6, text);
}

/* Moves the basket for the keys typed meanwhile; 0 once ESC was typed. */
static int take_keys(int* basket) {
  while (kbhit()) {
    int key = getch();
    if (key == KEY_ESC) return 0;
    if (key != 0) continue;
    key = getch();
    draw_basket(*basket, BLACK);
    if (key == KEY_LEFT && *basket >= BASKET_STEP) *basket -= BASKET_STEP;
    if (key == KEY_RIGHT && *basket + BASKET_WIDTH + BASKET_STEP <= getmaxx())
      *basket += BASKET_STEP;
    draw_basket(*basket, YELLOW);
  }
  return 1;
}

int main(void) {
  int gd = DETECT, gm;
  int basket, ball_x, ball_y, ball, caught = 0, missed = 0, playing = 1;

  initgraph(&gd, &gm, "");
  if (graphresult() != grOk) {
    printf("Graphics error: %s\n", grapherrormsg(graphresult()));
    return 1;
  }
  srand(1994); /* the same game every time */
  basket = (getmaxx() - BASKET_WIDTH) / 2;
  draw_basket(basket, YELLOW);
  show_score(0, 0);
  for (ball = 0; ball < BALLS && playing; ++ball) {
    ball_x = BALL_RADIUS + random(getmaxx() - 2 * BALL_RADIUS);
    for (ball_y = 30; playing && ball_y < getmaxy() - BASKET_HEIGHT - BALL_RADIUS;
         ball_y += FALL_STEP) {
      draw_ball(ball_x, ball_y, LIGHTRED);
      delay(20);
      draw_ball(ball_x, ball_y, BLACK);
      playing = take_keys(&basket);
    }
    if (!playing) break;
    if (ball_x >= basket && ball_x <= basket + BASKET_WIDTH) {
      ++caught;
    } else {
      ++missed;
    }
    show_score(caught, missed);
  }

  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  setcolor(LIGHTGREEN);
  outtextxy(getmaxx() / 2, getmaxy() / 2, "Game over");
  getch();
  closegraph();
  printf("Caught %d of %d\n", caught, caught + missed);
  return 0;
}
