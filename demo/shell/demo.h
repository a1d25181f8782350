// BRIXDEMO: the demo globals, the frame functions and the screens.
#pragma once

#include <cstdint>

#include <graphics.h>

// A point, x then y (values of 16 bits), as fillpoly takes them.
using PTS = pointtype;

// ---- globals (written only by the entry and mode loop) ----
extern int16_t GraphDriver;
extern int16_t GraphMode;
extern int16_t ModeNumber;
extern int16_t MaxColors;
extern int16_t MaxX;
extern int16_t MaxY;
extern int16_t ErrorCode;
extern double AspectRatio;
extern palettetype palette;

// ---- name tables ----
extern const char* const Fonts[5];
extern const char* const LineStyles[5];
extern const char* const FillStyles[12];
extern const char* const TextDirect[2];
extern const char* const HorizJust[3];
extern const char* const VertJust[3];

// ---- entry ----
// Highest mode per configuration code of the adapter's second answer.
extern const uint8_t MaxModeTable[4];
// Highest mode number the adapter offers, or -11 when it is not found.
int16_t detectBRIX();
void getmodenumber();
void myinit();
void Initialize();
// The whole program: detection, graphics, every pass of the mode loop; returns the exit status.
int RunDemo();

// ---- frame and prompts ----
void MainWindow(const char* header);
void StatusLine(const char* msg);
void DrawBorder();
void Pause();
void changetextstyle(int16_t font, int16_t direction, int16_t charsize);
int16_t gprintf(int16_t* xloc, int16_t* yloc, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));

// ---- screens, in the order of a pass ----
void MyReportStatus();
void ReportStatus();
void ColorDemo();
void PaletteDemo();
void PutPixelDemo();
void PutImageDemo();
void Bar3DDemo();
void BarDemo();
void RandomBars();
void ArcDemo();
void CircleDemo();
void PieDemo();
void LineRelDemo();
void LineToDemo();
void LineStyleDemo();
void UserLineStyleDemo();
void TextDump();
void TextDemo();
void CRTModeDemo();
void FillStyleDemo();
void FillPatternDemo();
void PolyDemo();
void SayGoodbye();
