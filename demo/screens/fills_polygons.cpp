// Placeholder until the screens of this file are written.
#include "demo.h"

void FillStyleDemo() {}
void FillPatternDemo() {}
void PolyDemo() {}
