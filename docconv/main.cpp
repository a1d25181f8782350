/*
 * Standard streams are reopened before the conversion opens its files; its status then passes
 * through status_after_report.
 */
#include <iostream>

#include "docconv/docconv_run.h"
#include "file_replacement/standard_streams.h"

int main(int argc, char** argv) {
  file_replacement::reopen_closed_standard_streams();
  const int status = docconv::run_docconv(argc, argv, std::cout, std::cerr);
  return file_replacement::status_after_report("docconv", status);
}
