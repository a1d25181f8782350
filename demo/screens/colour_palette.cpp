// Placeholder until the screens of this file are written.
#include "demo.h"

void ColorDemo() {}
void PaletteDemo() {}
