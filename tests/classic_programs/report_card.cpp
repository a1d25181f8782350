// REPORT.CPP -- a report card: the name and three marks are typed in,
// then shown as a bar chart.  Turbo C++ style.
#include <conio.h>
#include <graphics.h>
#include <iostream.h>
#include <stdio.h>
#include <string.h>

class Student {
  char name[20];
  int marks[3];

 public:
  void input() {
    cout << "Name: ";
    gets(name);
    for (int i = 0; i < 3; i++) {
      cout << "Mark " << i + 1 << ": ";
      cin >> marks[i];
    }
  }
  int total() { return marks[0] + marks[1] + marks[2]; }
  void chart() {
    char buf[40];
    setcolor(WHITE);
    line(100, 400, 540, 400);
    for (int i = 0; i < 3; i++) {
      setfillstyle(SOLID_FILL, LIGHTBLUE + i);
      bar3d(150 + i * 130, 400 - marks[i] * 3, 220 + i * 130, 400, 10, 1);
      sprintf(buf, "%d", marks[i]);
      outtextxy(175 + i * 130, 410, buf);
    }
    settextjustify(CENTER_TEXT, TOP_TEXT);
    outtextxy(320, 40, name);
  }
  const char* who() { return name; }
};

void main() {
  Student s;
  clrscr();
  s.input();
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "C:\\TC\\BGI");
  s.chart();
  getch();
  closegraph();
  cout << s.who() << ": total " << s.total() << endl;
}
