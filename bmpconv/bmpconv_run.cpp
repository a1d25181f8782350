/*
 * Carries one conversion from the command line to the exit status. The source is opened and its
 * header read before the destination is opened, so a file that is too short never gets that far.
 * The picture then goes through convert_picture into the destination, which is committed unless
 * the picture was unreadable. A destination written in place needs the verdict before the first
 * write, so will_refuse works it out beforehand. An IoError from reading, writing or committing
 * ends in status 1.
 */
#include "bmpconv/bmpconv_run.h"

#include <memory>
#include <optional>

#include "bmpconv/bmp_header.h"
#include "bmpconv/picture_conversion.h"
#include "bmpconv/picture_io.h"
#include "file_replacement/converter_start.h"
#include "file_replacement/io_error.h"
#include "file_replacement/replacement_file.h"

namespace bmpconv {
namespace {

using file_replacement::IoError;
using file_replacement::ReplacementFile;

constexpr int kFailed = 1;

// The one message for either file, which says neither which failed nor why; it has no line end.
void print_cannot_open(std::ostream& out, const char* source, const char* destination) {
  out << "\nSome errors:file can't open.\n[" << source << "] or [" << destination << "]";
}

constexpr file_replacement::ConverterTexts kTexts{
    "bmpconv", "\nUsage:bmpconv <bmp sourcefile> <destfile>.\n", print_cannot_open,
    "the picture would be destroyed before it is read"};

// Takes the writes of a run whose output must go nowhere: the trial decoding, and the reporting
// run of a refused picture.
class DiscardingSink : public file_replacement::ByteSink {
 public:
  void write_at(std::uint64_t, std::span<const std::uint8_t>) override {}
};

// Written in place, the old file is gone once writing starts, so a run list is decoded once
// first, into nothing, to learn whether it will be refused.
bool will_refuse(const BmpHeaderFields& fields, ByteSource& source) {
  // Without a run list the header fields alone settle the answer, and the source is not read
  // again.
  if (!needs_decoding(fields)) return refuses_before_writing(fields);
  DiscardingSink nothing;
  // A stream without a buffer drops what is printed, so the report appears once, from the real
  // run.
  std::ostream quiet(nullptr);
  return convert_picture(fields, source, nothing, quiet) == PictureRun::refused_unreadable;
}

}  // namespace

int run_bmpconv(int argc, const char* const* argv, std::ostream& out, std::ostream& diagnostics) {
  // A negative descriptor ends the run with status 0; argv[1] and argv[2] are used only after this
  // check.
  const int source_fd = file_replacement::start_converter(argc, argv, kTexts, out, diagnostics);
  if (source_fd < 0) return 0;
  const char* source_name = argv[1];
  const char* destination_name = argv[2];
  FileSource source(source_fd);

  std::optional<BmpHeaderFields> fields;
  try {
    fields = read_header_fields(source);
  } catch (const IoError& error) {
    file_replacement::print_io_error(out, error, source_name, destination_name);
    return kFailed;
  }
  if (!fields) {
    out << "\nYour file is too short for a bmp file: it ends before the header fields at "
           "offsets 10 to 28.\n";
    return 0;
  }

  const std::unique_ptr<ReplacementFile> destination =
      file_replacement::open_destination(argv, kTexts, out, diagnostics);
  if (!destination) return 0;

  out << "\nTransform [" << source_name << "] to [" << destination_name << "]....\n";
  try {
    bool refused = false;
    if (destination->placement() == ReplacementFile::Placement::in_place) {
      refused = will_refuse(*fields, source);
      // Must come after the trial run, which still reads the old contents through source.
      if (!refused) destination->start_in_place();
    }
    DiscardingSink nothing;
    // A refused picture is converted all the same, into nothing, because convert_picture prints
    // the reason. The cast gives both branches of the conditional one type.
    file_replacement::ByteSink& sink =
        refused ? static_cast<file_replacement::ByteSink&>(nothing) : *destination;
    const PictureRun run = convert_picture(*fields, source, sink, out);
    if (run == PictureRun::refused_unreadable) return 0;
    // Comes before the colour depth check: a picture of another depth has had its depth byte
    // written, and that one-byte result is committed too.
    destination->commit();
    if (run == PictureRun::refused_colour_depth) return 0;
  } catch (const IoError& error) {
    file_replacement::print_io_error(out, error, source_name, destination_name);
    return kFailed;
  }
  out << "\nTransformed successfully.\n";
  return 0;
}

}  // namespace bmpconv
