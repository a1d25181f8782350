// SHAPEZOO.CPP -- shapes as classes, drawn with the graphics library.
// Turbo C++ style: iostream.h, no namespaces.
#include <conio.h>
#include <graphics.h>
#include <iostream.h>
#include <stdlib.h>

// Draws rows of circles, boxes and blobs through one base class, then clears the screen and draws
// them again at shifted positions. The base holds position and colour; the derived classes add
// their sizes and do the drawing, so main can treat them alike through Shape pointers. moveBy
// changes the coordinates but not the screen, so a draw has to follow it. main owns the objects
// and deletes them through the base pointer, which is why the destructor is virtual.
class Shape {
 protected:
  int x, y, color;

 public:
  Shape(int ax, int ay, int c) : x(ax), y(ay), color(c) {}
  virtual ~Shape() {}
  virtual void draw() = 0;
  virtual char* name() = 0;
  void moveBy(int dx, int dy) {
    x += dx;
    y += dy;
  }
};

class Circle : public Shape {
  int r;

 public:
  Circle(int ax, int ay, int ar, int c) : Shape(ax, ay, c), r(ar) {}
  void draw() {
    setcolor(color);
    circle(x, y, r);
  }
  char* name() { return "circle"; }
};

class Box : public Shape {
  int w, h;

 public:
  Box(int ax, int ay, int aw, int ah, int c) : Shape(ax, ay, c), w(aw), h(ah) {}
  void draw() {
    setfillstyle(SOLID_FILL, color);
    bar(x, y, x + w, y + h);
    setcolor(WHITE);
    rectangle(x, y, x + w, y + h);
  }
  char* name() { return "box"; }
};

class Blob : public Shape {
  int rx, ry;

 public:
  Blob(int ax, int ay, int arx, int ary, int c) : Shape(ax, ay, c), rx(arx), ry(ary) {}
  void draw() {
    setfillstyle(WIDE_DOT_FILL, color);
    setcolor(color);
    fillellipse(x, y, rx, ry);
  }
  char* name() { return "blob"; }
};

int main() {
  int n;
  cout << "How many of each shape (1-9)? ";
  cin >> n;
  if (n < 1 || n > 9) {
    cout << "Out of range, using 3" << endl;
    n = 3;
  }

  int gd = DETECT, gm;
  initgraph(&gd, &gm, "C:\\TC\\BGI");
  int err = graphresult();
  if (err != grOk) {
    cout << "Graphics error: " << grapherrormsg(err) << endl;
    return 1;
  }

  // n is at most 9 here, and three shapes for each step need 27 places.
  Shape* zoo[30];
  int count = 0;
  for (int i = 0; i < n; i++) {
    zoo[count++] = new Circle(60 + i * 60, 100, 25, LIGHTRED);
    // A box is placed by its top left corner, the other shapes by their centre: 35 + 50 / 2 = 60
    // lines it up with the circle above.
    zoo[count++] = new Box(35 + i * 60, 200, 50, 40, LIGHTBLUE);
    zoo[count++] = new Blob(60 + i * 60, 330, 25, 40, YELLOW);
  }
  for (int i = 0; i < count; i++) zoo[i]->draw();
  getch();

  cleardevice();
  for (int i = 0; i < count; i++) {
    zoo[i]->moveBy(20, 50);
    zoo[i]->draw();
  }
  getch();
  closegraph();

  // Shapes were stored in threes, so i + 2 stays below count.
  for (int i = 0; i < count; i += 3)
    cout << zoo[i]->name() << " " << zoo[i + 1]->name() << " " << zoo[i + 2]->name() << endl;
  for (int i = 0; i < count; i++) delete zoo[i];
  cout << count << " shapes drawn" << endl;
  return 0;
}
