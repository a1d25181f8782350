// Placeholder until the screens of this file are written.
#include "demo.h"

void CRTModeDemo() {}
void SayGoodbye() {}
