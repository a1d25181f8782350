#include "bmpconv_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "picture_conversion.h"
#include "picture_io.h"
#include "replacement_file.h"

namespace bmpconv {
namespace {

constexpr int kFailed = 1;

// The one message for either file, which says neither which failed nor why; it has no line end.
void print_cannot_open(std::ostream& out, const char* source, const char* destination) {
  out << "\nSome errors:file can't open.\n[" << source << "] or [" << destination << "]";
}

// A destination that is the source itself (through any path or link) would be emptied before
// it is read.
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

}  // namespace

int run_bmpconv(int argc, const char* const* argv, std::ostream& out) {
  if (argc != 3) {
    out << "\nUsage:bmpconv <bmp sourcefile> <destfile>.\n";
    return 0;
  }
  const char* source_name = argv[1];
  const char* destination_name = argv[2];

  const int source_fd = open_picture_source(source_name);
  if (source_fd < 0) {
    print_cannot_open(out, source_name, destination_name);
    return 0;
  }
  FileSource source(source_fd);
  if (is_same_file(source_fd, destination_name)) {
    out << "\nSome errors:[" << source_name << "] and [" << destination_name
        << "] are the same file; the picture would be destroyed before it is read.\n";
    return 0;
  }

  std::optional<BmpHeaderFields> fields;
  try {
    fields = read_header_fields(source);
  } catch (const IoError& error) {
    print_io_error(out, error, source_name, destination_name);
    return kFailed;
  }
  if (!fields) {
    out << "\nYour file is too short for a bmp file: it ends before the header fields at "
           "offsets 10 to 28.\n";
    return 0;
  }

  // Nothing refuses the picture once its header fields are read, so a destination written in
  // place may be emptied at once, as opening it for writing would.
  std::unique_ptr<ReplacementFile> destination = ReplacementFile::open(destination_name);
  if (!destination) {
    print_cannot_open(out, source_name, destination_name);
    return 0;
  }

  out << "\nTransform [" << source_name << "] to [" << destination_name << "]....\n";
  try {
    if (destination->placement() == ReplacementFile::Placement::in_place) {
      destination->start_in_place();
    }
    const PictureRun run = convert_picture(*fields, source, *destination, out);
    destination->commit();
    if (run == PictureRun::refused_colour_depth) return 0;
  } catch (const IoError& error) {
    print_io_error(out, error, source_name, destination_name);
    return kFailed;
  }
  out << "\nTransformed successfully.\n";
  return 0;
}

}  // namespace bmpconv
