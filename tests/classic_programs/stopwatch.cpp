// STOPWATCH.CPP: a stopwatch on the screen.  S starts/stops, R resets, Q quits.
#include <conio.h>
#include <dos.h>
#include <graphics.h>
#include <stdio.h>
#include <time.h>
#include <iomanip>
#include <iostream>
using namespace std;

// Measures running time and redraws it on screen until Q is pressed. total holds the finished
// stretches, and started counts only while running is true, so seconds adds the open stretch
// without changing anything. reset also stops the watch. main polls the keyboard between redraws,
// so the display keeps moving while no key is pressed.
class Stopwatch {
  clock_t started;
  double total;
  bool running;

 public:
  Stopwatch() : started(0), total(0.0), running(false) {}
  void toggle() {
    if (running)
      total += double(clock() - started) / CLOCKS_PER_SEC;
    else
      started = clock();
    running = !running;
  }
  void reset() {
    total = 0.0;
    running = false;
  }
  double seconds() const {
    return running ? total + double(clock() - started) / CLOCKS_PER_SEC : total;
  }
  bool isRunning() const { return running; }
};

static void showTime(double s, bool running) {
  char buf[20];
  int mins = int(s) / 60;
  // 75.5 seconds gives 01:15.50; the width of 5 includes the point and both decimals.
  sprintf(buf, "%02d:%05.2f", mins, s - mins * 60);
  // Clearing this viewport leaves the key hints alone. The coordinates below count from its corner
  // until the full screen is set again.
  setviewport(120, 180, 520, 300, 1);
  clearviewport();
  setcolor(running ? LIGHTGREEN : LIGHTRED);
  rectangle(0, 0, 400, 120);
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 5);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  outtextxy(200, 55, buf);
  setviewport(0, 0, getmaxx(), getmaxy(), 1);
}

int main() {
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "");
  if (graphresult() != grOk) return 1;

  Stopwatch w;
  int laps = 0;
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  outtextxy(10, 10, "S = start/stop   R = reset   Q = quit");
  // The watch starts by itself, and this start is not counted in laps.
  w.toggle();
  for (;;) {
    showTime(w.seconds(), w.isRunning());
    if (kbhit()) {
      char c = getch();
      if (c == 'q' || c == 'Q') break;
      if (c == 's' || c == 'S') {
        w.toggle();
        laps++;
      }
      if (c == 'r' || c == 'R') w.reset();
    }
    delay(50);
  }
  // Read before closegraph so that the time for closing is not included.
  double s = w.seconds();
  closegraph();
  cout << "Stopped at " << fixed << setprecision(1) << s << " s after " << laps << " presses"
       << endl;
  return 0;
}
