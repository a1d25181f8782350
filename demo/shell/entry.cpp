// Entry and mode loop: detect the adapter, enter graphics, show every screen in every mode.
#include <cstdio>
#include <cstdlib>

#include <conio.h>
#include "demo/shell/demo.h"

void getmodenumber() {
  ModeNumber = detectBRIX();
}

void myinit() {
  GraphDriver = static_cast<int16_t>(installuserdriver("BRIX256", detectBRIX));
  GraphMode = 0;
  initgraph(&GraphDriver, &GraphMode, "");
  ErrorCode = static_cast<int16_t>(graphresult());
  if (ErrorCode != grOk) {
    console_printf(" Graphics System Error: %s\n", grapherrormsg(ErrorCode));
    std::fflush(stdout);
    std::exit(1);
  }
}

void Initialize() {
  // A refused mode keeps the previous one; the error stays pending until changetextstyle.
  setgraphmode(GraphMode);
  getpalette(&palette);
  MaxColors = static_cast<int16_t>(getmaxcolor() + 1);
  MaxX = static_cast<int16_t>(getmaxx());
  MaxY = static_cast<int16_t>(getmaxy());
  int16_t xasp = 0;
  int16_t yasp = 0;
  getaspectratio(&xasp, &yasp);
  AspectRatio = static_cast<double>(xasp) / static_cast<double>(yasp);
}

namespace {

void ShowEveryScreen() {
  MyReportStatus();
  ReportStatus();
  ColorDemo();
  PaletteDemo();
  PutPixelDemo();
  PutImageDemo();
  Bar3DDemo();
  BarDemo();
  RandomBars();
  ArcDemo();
  CircleDemo();
  PieDemo();
  LineRelDemo();
  LineToDemo();
  LineStyleDemo();
  UserLineStyleDemo();
  TextDump();
  TextDemo();
  CRTModeDemo();
  FillStyleDemo();
  FillPatternDemo();
  PolyDemo();
  SayGoodbye();
}

}  // namespace

int RunDemo() {
  getmodenumber();
  myinit();
  // A negative ModeNumber (no adapter) gives no pass at all.
  for (GraphMode = 0; GraphMode <= ModeNumber; ++GraphMode) {
    Initialize();
    ShowEveryScreen();
  }
  closegraph();
  std::fflush(stdout);
  return 0;
}
