#include <iostream>

#include "bmpconv_run.h"

int main(int argc, char** argv) {
  return bmpconv::run_bmpconv(argc, argv, std::cout);
}
