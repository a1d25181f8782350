#include "docconv_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "replacement_file.h"
#include "text_conversion.h"
#include "text_io.h"

namespace docconv {
namespace {

constexpr int kFailed = 1;

// A destination that is the source itself (through any path or link) would be replaced by a
// scrambled copy, losing the text.
bool is_same_file(int source_fd, const char* destination) {
  struct stat source_status {};
  struct stat destination_status {};
  if (::fstat(source_fd, &source_status) != 0) return false;
  if (::stat(destination, &destination_status) != 0) return false;
  return source_status.st_dev == destination_status.st_dev &&
         source_status.st_ino == destination_status.st_ino;
}

void print_io_error(std::ostream& out, const IoError& error, const char* source,
                    const char* destination) {
  const bool reading = error.role() == FileRole::source;
  out << "\nSome errors:can't " << (reading ? "read [" : "write [")
      << (reading ? source : destination) << "]: " << std::strerror(error.error_number()) << ".\n";
}

void print_refusal(std::ostream& out, const TextRun& run) {
  if (run.refusal == TextRefusal::too_many_pages) {
    out << "\nYour file is too long: a scrambled text file holds at most " << kMaxPages
        << " pages of " << kLinesPerPage << " lines (" << kMaxPages * kLinesPerPage - 1
        << " carriage returns).\n";
  } else {
    out << "\nYour file is too long: page " << run.index.pages + 1 << " would start at offset "
        << run.refused_page_start << ", but a scrambled text file holds page starts below offset "
        << kPageStartLimit << " only.\n";
  }
}

}  // namespace

int run_docconv(int argc, const char* const* argv, std::ostream& out) {
  if (argc != 3) {
    out << "\nUsage:docconv <txt sourcefile> <destfile>.\n";
    return 0;
  }
  const char* source_name = argv[1];
  const char* destination_name = argv[2];

  const int source_fd = open_text_source(source_name);
  if (source_fd < 0) {
    out << "\nSome errors:file can't open.\n";
    return 0;
  }
  FileTextSource source(source_fd);
  if (is_same_file(source_fd, destination_name)) {
    out << "\nSome errors:[" << source_name << "] and [" << destination_name
        << "] are the same file; the text would be lost.\n";
    return 0;
  }
  std::unique_ptr<ReplacementFile> destination = ReplacementFile::open(destination_name);
  // Written in place, the old file is gone once writing starts, so the text is read once first
  // to learn whether it will be refused; that needs a source that can be read twice.
  const bool in_place =
      destination && destination->placement() == ReplacementFile::Placement::in_place;
  if (!destination || (in_place && !source.can_be_reread())) {
    out << "\nSome errors:file can't open.\n";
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
      if (!source.rewind()) throw IoError(FileRole::source, errno);
      destination->start_in_place();
    }
    const TextRun run = convert_text(source, *destination);
    if (run.refusal != TextRefusal::none) {
      print_refusal(out, run);
      return 0;
    }
    destination->commit();
  } catch (const IoError& error) {
    print_io_error(out, error, source_name, destination_name);
    return kFailed;
  }
  out << "\nTransformed successfully.\n";
  return 0;
}

}  // namespace docconv
