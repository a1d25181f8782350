// The demo globals: written by the entry and mode loop only, read by every screen.
#include "demo/shell/demo.h"

int16_t GraphDriver;
int16_t GraphMode;
int16_t ModeNumber;
int16_t MaxColors;
int16_t MaxX;
int16_t MaxY;
int16_t ErrorCode;
double AspectRatio;
palettetype palette;
