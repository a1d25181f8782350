/*
 * Turns an error number and a file role into a line of text; the code that fails needs no file
 * names, as the printing code supplies them.
 */
#include "file_replacement/io_error.h"

#include <cstring>

namespace file_replacement {

// The base class copies strerror's text, so what() stays valid after later strerror calls.
IoError::IoError(FileRole role, int error_number)
    : std::runtime_error(std::strerror(error_number)), role_(role), error_number_(error_number) {}

void print_io_error(std::ostream& out, const IoError& error, const char* source,
                    const char* destination) {
  const bool reading = error.role() == FileRole::source;
  out << "\nSome errors:can't " << (reading ? "read [" : "write [")
      << (reading ? source : destination) << "]: " << std::strerror(error.error_number()) << ".\n";
}

void print_open_failure(std::ostream& diagnostics, const char* program, const char* name,
                        int error_number) {
  diagnostics << program << ": can't open [" << name << "]: " << std::strerror(error_number)
              << "\n";
}

}  // namespace file_replacement
