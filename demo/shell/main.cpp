// BRIXDEMO: the demonstration of the BRIX256 driver, every screen in every mode.
#include "demo/shell/demo.h"

int main() {
  return RunDemo();
}
