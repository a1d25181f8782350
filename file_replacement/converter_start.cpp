/*
 * Turns a command line into an open source and then an open destination, or into printed refusals.
 * start_converter runs first and leaves its caller a source descriptor to close; open_destination
 * then reads the same argv and relies on the count checked there.
 */
#include "file_replacement/converter_start.h"

#include <unistd.h>

#include <cerrno>

#include "file_replacement/io_error.h"
#include "file_replacement/source_file.h"

namespace file_replacement {

int start_converter(int argc, const char* const* argv, const ConverterTexts& texts,
                    std::ostream& out, std::ostream& diagnostics) {
  if (argc != 3) {
    out << texts.usage;
    return -1;
  }
  const int fd = open_source(argv[1]);
  if (fd < 0) {
    print_open_failure(diagnostics, texts.program, argv[1], errno);
    texts.print_cannot_open(out, argv[1], argv[2]);
    return -1;
  }
  // Checked before the destination is opened. A refusal returns only -1, so the descriptor has to
  // be closed here.
  if (is_same_file(fd, argv[2])) {
    ::close(fd);
    out << "\nSome errors:[" << argv[1] << "] and [" << argv[2] << "] are the same file; "
        << texts.same_file_consequence << ".\n";
    return -1;
  }
  return fd;
}

std::unique_ptr<ReplacementFile> open_destination(const char* const* argv,
                                                  const ConverterTexts& texts, std::ostream& out,
                                                  std::ostream& diagnostics) {
  std::unique_ptr<ReplacementFile> destination = ReplacementFile::open(argv[2]);
  if (!destination) {
    print_open_failure(diagnostics, texts.program, argv[2], errno);
    texts.print_cannot_open(out, argv[1], argv[2]);
  }
  return destination;
}

}  // namespace file_replacement
