// BREAKOUT.CPP -- knock out the wall with the ball.
// Left/right arrows move the paddle, P pauses, ESC quits.
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <stdio.h>
#include <stdlib.h>
#include <iostream>

// Plays a brick game in which each pass handles waiting keys, moves the ball one step and repaints
// the status bar. The ball's step links the parts: it asks the wall about a hit, tests the paddle
// and raises the score. Play ends on ESC, with no lives or with no bricks left.
const int ROWS = 5, COLS = 10;
const int BRICKW = 60, BRICKH = 18;

class Paddle {
 public:
  int x, y, w;
  Paddle() : x(290), y(440), w(70) {}
  void draw(int color) {
    setfillstyle(SOLID_FILL, color);
    bar(x, y, x + w, y + 8);
  }
  void move(int dx) {
    // Must erase at the old x, before it changes.
    draw(BLACK);
    x += dx;
    if (x < 0) x = 0;
    if (x + w > getmaxx()) x = getmaxx() - w;
    draw(WHITE);
  }
};

class Wall {
  int alive[ROWS][COLS];

 public:
  int left;
  // left must equal the number of nonzero alive cells; hit lowers both together.
  Wall() : left(ROWS * COLS) {
    for (int r = 0; r < ROWS; r++)
      for (int c = 0; c < COLS; c++) alive[r][c] = 1;
  }
  void draw() {
    for (int r = 0; r < ROWS; r++)
      for (int c = 0; c < COLS; c++) {
        setfillstyle(SOLID_FILL, r + 9);
        bar3d(20 + c * BRICKW, 50 + r * BRICKH, 20 + c * BRICKW + BRICKW - 4,
              50 + r * BRICKH + BRICKH - 4, 0, 0);
      }
  }
  // true if the ball at (x, y) hits a brick, which is knocked out
  int hit(int x, int y) {
    int c = (x - 20) / BRICKW, r = (y - 50) / BRICKH;
    // The low bounds are tested on x and y because division truncates towards zero: x = 10 would
    // give column 0. They also stop a bad index from reaching alive.
    if (x < 20 || y < 50 || c >= COLS || r >= ROWS || !alive[r][c]) return 0;
    alive[r][c] = 0;
    left--;
    setfillstyle(SOLID_FILL, BLACK);
    bar(20 + c * BRICKW, 50 + r * BRICKH, 20 + c * BRICKW + BRICKW - 4,
        50 + r * BRICKH + BRICKH - 4);
    return 1;
  }
};

class Ball {
 public:
  int x, y, dx, dy;
  Ball() { reset(); }
  void reset() {
    x = 320;
    y = 300;
    dx = random(2) ? 4 : -4;
    dy = -4;
  }
  void draw(int color) {
    setcolor(color);
    setfillstyle(SOLID_FILL, color);
    fillellipse(x, y, 5, 5);
  }
  // moves one step; returns 0 when the ball is lost
  int step(Paddle& p, Wall& w, int& score) {
    draw(BLACK);
    x += dx;
    y += dy;
    if (x < 6 || x > getmaxx() - 6) dx = -dx;
    // The status bar ends at y = 20 and the ball's radius is 5.
    if (y < 26) dy = -dy;
    if (w.hit(x, y)) {
      dy = -dy;
      score += 10;
      sound(600);
    }
    if (y + 5 >= p.y && y < p.y + 8 && x >= p.x && x <= p.x + p.w) {
      // Forces the ball upwards instead of flipping dy, so touching the paddle on two steps
      // running cannot send it down again.
      dy = -abs(dy);
      sound(300);
    }
    // The ball is already erased here, so a lost one leaves nothing behind.
    if (y > getmaxy()) return 0;
    draw(YELLOW);
    return 1;
  }
};

void status(int score, int lives) {
  char buf[40];
  setfillstyle(SOLID_FILL, BLUE);
  bar(0, 0, getmaxx(), 20);
  setcolor(WHITE);
  sprintf(buf, "Score %d   Lives %d", score, lives);
  outtextxy(10, 6, buf);
}

int main() {
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "C:\\TC\\BGI");
  if (graphresult() != grOk) {
    std::cout << "Graphics error" << std::endl;
    return 1;
  }
  // Must precede the Ball constructor, which picks its direction with random.
  randomize();

  Paddle paddle;
  Wall wall;
  Ball ball;
  int score = 0, lives = 3, quit = 0;

  wall.draw();
  paddle.draw(WHITE);
  status(score, lives);

  while (!quit && lives > 0 && wall.left > 0) {
    while (kbhit()) {
      int key = getch();
      if (key == 27)
        quit = 1;
      else if (key == 'p' || key == 'P')
        getch();
      else if (key == 0) {
        // After a 0 comes the scan code: 75 is left, 77 is right.
        key = getch();
        if (key == 75) paddle.move(-20);
        if (key == 77) paddle.move(20);
      }
    }
    if (!ball.step(paddle, wall, score)) {
      lives--;
      ball.reset();
    }
    status(score, lives);
    delay(10);
    // Ends a tone started in step, after the 10 ms delay.
    nosound();
  }

  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  setcolor(LIGHTRED);
  outtextxy(getmaxx() / 2, getmaxy() / 2, wall.left ? "GAME OVER" : "YOU WIN!");
  getch();
  closegraph();
  std::cout << "Final score: " << score << std::endl;
  return 0;
}
