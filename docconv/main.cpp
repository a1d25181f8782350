#include <iostream>

#include "docconv_run.h"

int main(int argc, char** argv) {
  return docconv::run_docconv(argc, argv, std::cout);
}
