/*
 * Runs the program from command line to exit status. The words are parsed into a Command, the
 * named file is read whole, and its bytes are sorted into a picture, a text or a damaged file. The
 * action then picks the output: UTF-8 text, PNG files or a view on screen. Failures print one
 * message to errors and return at once, so each later step can rely on the earlier ones.
 */
#include "brixview/brixview_run.h"

#include <memory>
#include <string>
#include <variant>

#include "brixview/mapped_file.h"
#include "brixview/picture_view.h"
#include "brixview/png_export.h"
#include "brixview/scrambled_files.h"
#include "brixview/text_decoding.h"
#include "brixview/text_view.h"

namespace brixview {
namespace {

constexpr int kFailed = 1;
constexpr int kWrongUse = 2;

constexpr const char* kUsage =
    "usage: brixview [--png OUT | --text] FILE\n"
    "Shows a scrambled picture file (from bmpconv) or text file (from docconv).\n"
    "  --png OUT  write the picture, or each text page, as PNG (OUT-1.png, ... for pages)\n"
    "  --text     write the text as UTF-8 on standard output\n"
    "Keys: PgUp PgDn Home End and the arrows; Esc or q ends.\n";

struct Command {
  enum class Action { view, png, text, help } action = Action::view;
  std::string png;
  std::string file;
};

// Takes options and the file in either order. An output option is accepted only while the action
// is still view, so --png and --text exclude each other and neither may be repeated. A --png with
// no word after it falls through to the last branch and is refused, as is a second file. Help ends
// the parse at once, without needing a file.
bool parse(int argc, const char* const* argv, Command& command) {
  bool have_file = false;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--help" || word == "-h") {
      command.action = Command::Action::help;
      return true;
    }
    if (word == "--png" && i + 1 < argc && command.action == Command::Action::view) {
      command.action = Command::Action::png;
      command.png = argv[++i];
    } else if (word == "--text" && command.action == Command::Action::view) {
      // No file name may start with a dash, except the lone dash that stands for standard input.
      command.action = Command::Action::text;
    } else if (!have_file && (word.empty() || word[0] != '-' || word == "-")) {
      command.file = word;
      have_file = true;
    } else {
      return false;
    }
  }
  return have_file;
}

}  // namespace

int run_brixview(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
  Command command;
  if (!parse(argc, argv, command)) {
    errors << kUsage;
    return kWrongUse;
  }
  if (command.action == Command::Action::help) {
    out << kUsage;
    return 0;
  }
  // Messages below still show the word the user typed, not this path.
  const std::string name = command.file == "-" ? "/dev/stdin" : command.file;
  std::string reason;
  const std::unique_ptr<FileBytes> file = FileBytes::open(name, reason);
  if (!file) {
    errors << "brixview: can't read [" << command.file << "]: " << reason << "\n";
    return kFailed;
  }
  const ScrambledFile contents = read_scrambled_file(file->bytes());
  if (const auto* damaged = std::get_if<Damaged>(&contents)) {
    errors << "brixview: [" << command.file << "] is " << damaged->reason << ".\n";
    return kFailed;
  }
  // Damage is ruled out above, so a null picture is taken to mean that text is set.
  const auto* picture = std::get_if<Picture>(&contents);
  const auto* text = std::get_if<Text>(&contents);
  switch (command.action) {
    case Command::Action::text:
      if (picture != nullptr) {
        errors << "brixview: [" << command.file
               << "] is a picture file; --text writes text files only.\n";
        return kFailed;
      }
      out << to_utf8(text->bytes);
      // Flushed here so that a failed write shows in the stream's state before the exit status is
      // chosen.
      out.flush();
      if (!out) {
        errors << "brixview: can't write the text to standard output.\n";
        return kFailed;
      }
      return 0;
    case Command::Action::png: {
      const bool written = picture != nullptr ? write_picture_png(*picture, command.png)
                                              : write_text_pngs(*text, command.png);
      if (!written) {
        errors << "brixview: can't write [" << command.png << "].\n";
        return kFailed;
      }
      return 0;
    }
    case Command::Action::view:
      if (picture != nullptr) {
        view_picture(*picture);
      } else {
        view_text(*text);
      }
      return 0;
    // Help has already returned above; the case keeps the switch complete.
    case Command::Action::help:
      break;
  }
  return 0;
}

}  // namespace brixview
