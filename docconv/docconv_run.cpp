/*
 * Carries one conversion from the command line to an exit status. The source is opened first, then
 * the destination, and the text is streamed between them by convert_text. A destination that can
 * only be written in place gets an extra index_text pass beforehand, so a text that is too long is
 * refused while the old contents still stand. Refusals return 0 after a message, while an IoError
 * caught here returns 1.
 */
#include "docconv/docconv_run.h"

#include <cerrno>
#include <memory>

#include "docconv/text_conversion.h"
#include "docconv/text_io.h"
#include "file_replacement/converter_start.h"
#include "file_replacement/io_error.h"
#include "file_replacement/replacement_file.h"

namespace docconv {
namespace {

using file_replacement::IoError;
using file_replacement::ReplacementFile;

constexpr int kFailed = 1;
constexpr const char* kProgram = "docconv";

// The one message for either file, which names neither.
void print_cannot_open(std::ostream& out, const char*, const char*) {
  out << "\nSome errors:file can't open.\n";
}

constexpr file_replacement::ConverterTexts kTexts{kProgram,
                                                  "\nUsage:docconv <txt sourcefile> <destfile>.\n",
                                                  print_cannot_open, "the text would be lost"};

void print_refusal(std::ostream& out, const TextRun& run) {
  if (run.refusal == TextRefusal::too_many_pages) {
    // The limit is 19 * 31 - 1 = 588: carriage return 589 would complete page 19 and start a
    // twentieth.
    out << "\nYour file is too long: a scrambled text file holds at most " << kMaxPages
        << " pages of " << kLinesPerPage << " lines (" << kMaxPages * kLinesPerPage - 1
        << " carriage returns).\n";
  } else {
    // The index counts only accepted pages, so the refused one is the next: with 5 indexed, page 6
    // is named.
    out << "\nYour file is too long: page " << run.index.pages + 1 << " would start at offset "
        << run.refused_page_start << ", but a scrambled text file holds page starts below offset "
        << kPageStartLimit << " only.\n";
  }
}

void warn_of_line_feeds_only(std::ostream& diagnostics, const char* source) {
  diagnostics << kProgram << ": [" << source
              << "] has line feeds but no carriage returns; pages are counted by carriage "
                 "returns, so its index holds one page.\n";
}

}  // namespace

int run_docconv(int argc, const char* const* argv, std::ostream& out, std::ostream& diagnostics) {
  const int source_fd = file_replacement::start_converter(argc, argv, kTexts, out, diagnostics);
  if (source_fd < 0) return 0;
  const char* source_name = argv[1];
  const char* destination_name = argv[2];
  // From here the source object owns the descriptor, so each later return closes it.
  FileTextSource source(source_fd);
  const std::unique_ptr<ReplacementFile> destination =
      file_replacement::open_destination(argv, kTexts, out, diagnostics);
  if (!destination) return 0;
  // Written in place, the old file is gone once writing starts, so the text is read once first
  // to learn whether it will be refused; that needs a source that can be read twice.
  const bool in_place = destination->placement() == ReplacementFile::Placement::in_place;
  if (in_place && !source.can_be_reread()) {
    diagnostics << kProgram << ": [" << source_name << "] can be read only once, and ["
                << destination_name
                << "] can only be written in place, which needs the text read twice\n";
    print_cannot_open(out, source_name, destination_name);
    return 0;
  }

  out << "\nText file tranform programe,1994-1995.\n";
  out << "Transform [" << source_name << "] to [" << destination_name << "]....\n";
  try {
    if (in_place) {
      const TextRun scan = index_text(source);
      if (scan.refusal != TextRefusal::none) {
        print_refusal(out, scan);
        return 0;
      }
      // The scan has read to the end of the text; without going back, the conversion would find
      // nothing left to read.
      if (!source.rewind()) throw IoError(file_replacement::FileRole::source, errno);
      destination->start_in_place();
    }
    const TextRun run = convert_text(source, *destination);
    // Blocks may already have been written when a refusal comes, so this returns before commit().
    if (run.refusal != TextRefusal::none) {
      print_refusal(out, run);
      return 0;
    }
    // Called only after convert_text has written the header, which it does last. Being inside the
    // try, an IoError from here also prevents the success line.
    destination->commit();
    if (run.line_feeds_only) warn_of_line_feeds_only(diagnostics, source_name);
  } catch (const IoError& error) {
    file_replacement::print_io_error(out, error, source_name, destination_name);
    return kFailed;
  }
  out << "\nTransformed successfully.\n";
  return 0;
}

}  // namespace docconv
