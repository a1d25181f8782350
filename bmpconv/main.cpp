/*
 * Reopens any closed standard streams before the conversion uses them, then lets
 * status_after_report settle the exit status.
 */
#include <iostream>

#include "bmpconv/bmpconv_run.h"
#include "file_replacement/standard_streams.h"

int main(int argc, char** argv) {
  file_replacement::reopen_closed_standard_streams();
  const int status = bmpconv::run_bmpconv(argc, argv, std::cout, std::cerr);
  return file_replacement::status_after_report("bmpconv", status);
}
