// Placeholder until the screens of this file are written.
#include "demo.h"

void Bar3DDemo() {}
void BarDemo() {}
void RandomBars() {}
