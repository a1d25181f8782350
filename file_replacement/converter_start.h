// The steps both converters take before converting, with each program's own texts.
#pragma once

#include <memory>
#include <ostream>

#include "file_replacement/replacement_file.h"

namespace file_replacement {

struct ConverterTexts {
  const char* program;  // names the program on diagnostics
  const char* usage;    // for a command line without exactly two names
  // The refusal of a file that cannot be opened.
  void (*print_cannot_open)(std::ostream& out, const char* source, const char* destination);
  // Why the same file as source and destination is refused.
  const char* same_file_consequence;
};

// Takes exactly two names from the command line, opens the source without waiting and refuses
// a destination that is the source itself, printing the refusals to out (and which file failed
// and why to diagnostics). Returns the open source, or -1 after a refusal.
int start_converter(int argc, const char* const* argv, const ConverterTexts& texts,
                    std::ostream& out, std::ostream& diagnostics);

// ReplacementFile::open; refused as the source is when it cannot be opened.
std::unique_ptr<ReplacementFile> open_destination(const char* const* argv,
                                                  const ConverterTexts& texts, std::ostream& out,
                                                  std::ostream& diagnostics);

}  // namespace file_replacement
