// Placeholder until the screens of this file are written.
#include "demo.h"

void LineRelDemo() {}
void LineToDemo() {}
void LineStyleDemo() {}
void UserLineStyleDemo() {}
