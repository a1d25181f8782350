// A failed read or write of one of a converter's two files, and how the converters report it.
#pragma once

#include <ostream>
#include <stdexcept>

namespace file_replacement {

// Which of the two files a failed read or write concerns, so the program can name it.
enum class FileRole { source, destination };

// A read or write that failed; carries errno so the message can say why.
class IoError : public std::runtime_error {
 public:
  IoError(FileRole role, int error_number);
  FileRole role() const { return role_; }
  int error_number() const { return error_number_; }

 private:
  FileRole role_;
  int error_number_;
};

// Prints "\nSome errors:can't read [source]: reason.\n" (or write [destination]).
void print_io_error(std::ostream& out, const IoError& error, const char* source,
                    const char* destination);

// Prints "program: can't open [name]: reason\n" for the diagnostics that go to standard error,
// where a fixed refusal on standard output says neither which file failed nor why.
void print_open_failure(std::ostream& diagnostics, const char* program, const char* name,
                        int error_number);

}  // namespace file_replacement
