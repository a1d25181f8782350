/*
 * Runs brixview on the standard streams and returns its exit status.
 */
#include <iostream>

#include "brixview/brixview_run.h"

int main(int argc, char** argv) {
  return brixview::run_brixview(argc, argv, std::cout, std::cerr);
}
